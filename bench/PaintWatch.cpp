#include "PaintWatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace {

constexpr int kPatienceMs = 10000;

} // namespace

PaintWatch::PaintWatch(QWidget *widget)
{
    // Not the widget's child: the watch may outlive the widget, or die before it, either way
    // Qt drops the filter with whichever goes first.
    widget->installEventFilter(this);
}

void PaintWatch::WaitForPaintAfter(int paints) const
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (m_paints <= paints) {
        if (deadline.hasExpired())
            throw std::runtime_error("the widget was not painted within 10 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return QObject::eventFilter(watched, event);
}
