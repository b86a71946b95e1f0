#include "gui/ui/AppWindows.h"

#include "gui/ui/ShowModeless.h"

#include <QCoreApplication>
#include <QEvent>

AppWindows::AppWindows() : m_setForm(m_mainForm.values())
{
    m_mainForm.setOpenPdfFilesBox([this] { return m_setForm.openPdfFiles(); });
    connect(&m_mainForm, &MainWindow::settingsRequested, &m_setForm, [this] { ShowModeless(&m_setForm); });
    connect(&m_mainForm, &MainWindow::aboutRequested, &m_aboutBox, [this] { ShowModeless(&m_aboutBox); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool AppWindows::eventFilter(QObject *watched, QEvent *event)
{
    // Ending the program closes every visible window; the dialogs are put away first without
    // a closing, because closing the Settings dialog writes the settings file.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        m_setForm.hide();
        m_aboutBox.hide();
    }
    return false;
}
