#include "gui/platform/MessageText.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QtMath>

#include <memory>

namespace {

// The widest a message box's text runs before it wraps: the width at which Qt's own message
// boxes start wrapping.
int wrapWidth(const QWidget &widget)
{
    return qMin(widget.screen()->availableGeometry().width() / 2, 500);
}

} // namespace

MessageText::MessageText(const QString &text, QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The box's buttons keep the keyboard, so that Enter and Escape answer it.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Drawn on the box's background in the colour of a label.
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    document()->setDocumentMargin(0);
    setPlainText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool MessageText::hasHeightForWidth() const
{
    return true;
}

int MessageText::heightForWidth(int width) const
{
    const std::unique_ptr<QTextDocument> measured(document()->clone());
    measured->setTextWidth(width);
    return qCeil(measured->size().height());
}

QSize MessageText::sizeHint() const
{
    const std::unique_ptr<QTextDocument> unwrapped(document()->clone());
    unwrapped->setTextWidth(-1);
    const int width = qMin(qCeil(unwrapped->size().width()), wrapWidth(*this));
    return {width, heightForWidth(width)};
}

QSize MessageText::minimumSizeHint() const
{
    return sizeHint();
}

void ShowWholeText(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    auto *text = new MessageText(box.text(), &box);
    delete box.layout()->replaceWidget(label, text);
    label->hide();
}
