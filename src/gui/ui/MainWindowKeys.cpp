// The window's key handler: the keys that the focused control passed on arrive here.
#include "gui/ui/MainWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Alt with no Shift, Ctrl or Meta; a keypad key's own modifier does not count.
bool altAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier))
           == Qt::AltModifier;
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event);
}

// Every key that reaches the window ends here, handled or not, so that nothing else acts on
// it afterwards: Alt+F4 and Alt+Space get no default handling.
void MainWindow::FormKeyDown(QKeyEvent *event)
{
    event->accept();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        run(&MainWindow::DoIt);
        break;
    case Qt::Key_R:
        // A typed r or R (no Alt) is text for the focused control, never the command.
        if (altAlone(event->modifiers()))
            run(&MainWindow::ResetForm);
        break;
    case Qt::Key_F1:
        run(&MainWindow::MMHelpContentsClick);
        break;
    case Qt::Key_F3:
        run(&MainWindow::findNext);
        break;
    case Qt::Key_F4:
        if (altAlone(event->modifiers()))
            QCoreApplication::quit();
        break;
    default:
        break;
    }
}
