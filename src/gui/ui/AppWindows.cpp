#include "gui/ui/AppWindows.h"

#include "gui/ui/ShowModeless.h"

#include <QCoreApplication>
#include <QEvent>

AppWindows::AppWindows()
{
    connect(&m_mainForm, &MainWindow::startedUp, this, &AppWindows::createDialogsAndShow);
    QCoreApplication::instance()->installEventFilter(this);
}

void AppWindows::createDialogsAndShow()
{
    m_setForm = std::make_unique<SettingsDialog>(m_mainForm.values());
    m_aboutBox = std::make_unique<AboutBox>();
    m_mainForm.setOpenPdfFilesBox([this] { return m_setForm->openPdfFiles(); });
    connect(&m_mainForm, &MainWindow::settingsRequested, m_setForm.get(), [this] { ShowModeless(m_setForm.get()); });
    connect(&m_mainForm, &MainWindow::aboutRequested, m_aboutBox.get(), [this] { ShowModeless(m_aboutBox.get()); });
    m_mainForm.show();
}

bool AppWindows::eventFilter(QObject *watched, QEvent *event)
{
    // Ending the program closes every visible window; the dialogs are put away first without
    // a closing, because closing the Settings dialog writes the settings file.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && m_setForm) {
        m_setForm->hide();
        m_aboutBox->hide();
    }
    return false;
}
