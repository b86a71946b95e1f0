#pragma once

#include <QApplication>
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
    explicit ModalDialogDriver(std::function<void(QWidget *dialog)> handler) : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            // A dialog is handed over once; the handler closes it.
            if (!dialog || dialog == m_lastHandled)
                return;
            m_lastHandled = dialog;
            m_handler(dialog);
        });
        m_timer.start(10);
    }

private:
    std::function<void(QWidget *)> m_handler;
    QPointer<QWidget> m_lastHandled;
    QTimer m_timer;
};
