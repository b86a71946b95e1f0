#pragma once

#include "gui/config/SettingsDialog.h"
#include "gui/ui/AboutBox.h"
#include "gui/ui/MainWindow.h"

#include <QObject>

// The program's three windows, alive until the program ends. They are created in this order:
// the main window, whose creation runs the start-up sequence and reads the settings; the
// Settings dialog, which takes its values from them; the About box. Edit | Settings and
// Help | About show the two dialogs modeless.
class AppWindows : public QObject
{
public:
    AppWindows();

    MainWindow &mainForm() { return m_mainForm; }
    SettingsDialog &setForm() { return m_setForm; }
    AboutBox &aboutBox() { return m_aboutBox; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow m_mainForm;
    SettingsDialog m_setForm;
    AboutBox m_aboutBox;
};
