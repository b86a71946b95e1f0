#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Plays the user at the real modal dialogs that open while it lives: a timer, which keeps
// running inside every dialog's own event loop, hands each newly opened modal window to the
// handler, which answers and closes it. For tests about what happens while a dialog is open,
// which scripted dialogs cannot show because they return at once.
class ModalDialogDriver
{
public:
    explicit ModalDialogDriver(std::function<void(QWidget *dialog)> handler);

private:
    std::function<void(QWidget *)> m_handler;
    QPointer<QWidget> m_lastHandled;
    QTimer m_timer;
};
