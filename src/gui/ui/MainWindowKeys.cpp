// The window's key handler: the keys that the focused control passed on arrive here.
#include "gui/ui/MainWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

constexpr int kEnter = 13;
constexpr int kKeyR = 82;
constexpr int kF1 = 112;
constexpr int kF3 = 114;
constexpr int kF4 = 115;

// The key code the handler sees: the virtual-key number for the keys it knows, and 0 for a
// plain typed character, so that a typed r never counts as the R key.
int keyCode(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers commandModifiers = event.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_F1:
        return kF1;
    case Qt::Key_F3:
        return kF3;
    case Qt::Key_F4:
        return kF4;
    case Qt::Key_R:
        return commandModifiers ? kKeyR : 0;
    default:
        return 0;
    }
}

bool altAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier))
           == Qt::AltModifier;
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    int key = keyCode(*event);
    FormKeyDown(key, event->modifiers());
    event->accept();
}

void MainWindow::FormKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    const int pressed = key;
    key = 0;
    switch (pressed) {
    case kEnter:
        guarded([this] { DoIt(); });
        break;
    case kKeyR:
        if (altAlone(modifiers))
            guarded([this] { ResetForm(); });
        break;
    case kF1:
        guarded([this] { MMHelpContentsClick(); });
        break;
    case kF3:
        guarded([this] { FindNextMatch(); });
        break;
    case kF4:
        if (altAlone(modifiers))
            QCoreApplication::quit();
        break;
    default:
        break;
    }
}
