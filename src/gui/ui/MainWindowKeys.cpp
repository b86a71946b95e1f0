// The window's key handler: the keys that the focused control passed on arrive here.
#include "gui/ui/MainWindow.h"

#include <QAction>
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
// it afterwards: Alt+F4 and Alt+Space get no default handling. A key that is a command
// triggers the command's action.
void MainWindow::FormKeyDown(QKeyEvent *event)
{
    event->accept();
    QAction *command = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        command = m_lookUpCommand;
        break;
    case Qt::Key_R:
        // A typed r or R (no Alt) is text for the focused control, never the command.
        if (altAlone(event->modifiers()))
            command = m_MMEditReset;
        break;
    case Qt::Key_F1:
        command = m_MMHelpContents;
        break;
    case Qt::Key_F3:
        command = m_findNextCommand;
        break;
    case Qt::Key_F4:
        // Ends the program the way File | Exit does.
        if (altAlone(event->modifiers()))
            command = m_MMFileExit;
        break;
    default:
        break;
    }
    if (command)
        command->trigger();
}
