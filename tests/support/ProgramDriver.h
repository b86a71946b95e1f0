#pragma once

#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include "gui/ui/AppWindows.h"

#include <QByteArray>

#include <memory>
#include <optional>

// The program as its entry builds it: the three windows in a home of the test's own, which
// holds the small index in Downloads, with the dialogs scripted and the main window shown.
// The run can end (the windows destroyed, as when the program ends) and start again in the
// same home, to see what a next start reads.
class ProgramRun
{
public:
    static inline const QByteArray kQuietSettings = "[Settings]\nShowMessage=0\n";

    // Starts with the given settings file, or with none.
    explicit ProgramRun(const std::optional<QByteArray> &settingsFile = kQuietSettings);

    void start();
    void restart();

    MainWindow &mainForm() const { return m_windows->mainForm(); }
    SettingsDialog &setForm() const { return m_windows->setForm(); }
    AboutBox &aboutBox() const { return m_windows->aboutBox(); }

    // Chooses a menu item of the main window by its name.
    void trigger(const char *actionName) const;
    // Chooses the menu item that shows the window and waits until the window is active.
    void show(const char *actionName, QWidget &window) const;

    QByteArray settingsFile() const;

    TestHome home;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<AppWindows> m_windows;
};
