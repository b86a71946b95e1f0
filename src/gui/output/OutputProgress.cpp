#include "gui/output/OutputProgress.h"

#include <QProgressDialog>

namespace {

constexpr qint64 kQuietMilliseconds = 500;

} // namespace

OutputProgress::OutputProgress(QWidget *parent, QString caption, QString pageText)
    : m_parent(parent), m_caption(std::move(caption)), m_pageText(std::move(pageText))
{
    m_clock.start();
}

OutputProgress::~OutputProgress() = default;

bool OutputProgress::PageDone(int pagesDone, int pageCount)
{
    if (!m_dialog) {
        if (m_clock.elapsed() < kQuietMilliseconds)
            return true;
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setObjectName(QStringLiteral("OutputProgress"));
        m_dialog->setWindowTitle(m_caption);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setRange(0, pageCount);
        // The first value starts the dialog's clock; with no minimum duration the next one
        // shows it, and from then on every new value lets the user's clicks through.
        m_dialog->setValue(0);
    }
    m_dialog->setLabelText(m_pageText.arg(pagesDone).arg(pageCount));
    m_dialog->setValue(pagesDone);
    return !m_dialog->wasCanceled();
}
