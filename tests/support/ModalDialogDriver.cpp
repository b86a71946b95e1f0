#include "support/ModalDialogDriver.h"

#include <QApplication>

ModalDialogDriver::ModalDialogDriver(std::function<void(QWidget *dialog)> handler) : m_handler(std::move(handler))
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
