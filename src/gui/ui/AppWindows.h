#pragma once

#include "gui/config/SettingsDialog.h"
#include "gui/ui/AboutBox.h"
#include "gui/ui/MainWindow.h"

#include <QObject>

#include <memory>

// The program's three windows, alive until the program ends. They are created in this order:
// the main window, whose start-up sequence then runs from the event loop and reads the
// settings; once it is over, the Settings dialog, which takes its values from them, and the
// About box; then the main window is shown. Edit | Settings and Help | About show the two
// dialogs modeless.
class AppWindows : public QObject
{
public:
    AppWindows();

    MainWindow &mainForm() { return m_mainForm; }
    // The dialogs exist once the main window has started up.
    SettingsDialog &setForm() { return *m_setForm; }
    AboutBox &aboutBox() { return *m_aboutBox; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createDialogsAndShow();

    MainWindow m_mainForm;
    std::unique_ptr<SettingsDialog> m_setForm;
    std::unique_ptr<AboutBox> m_aboutBox;
};
