#pragma once

#include "GuiTestSupport.h"
#include "core/FileTestSupport.h"

#include "gui/ui/AppWindows.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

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
    explicit ProgramRun(const std::optional<QByteArray> &settingsFile = kQuietSettings)
    {
        home.installIndex(QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv"));
        if (settingsFile)
            TestHome::writeFile(home.iniPath(), *settingsFile);
        start();
    }

    void start()
    {
        windows = std::make_unique<AppWindows>();
        windows->mainForm().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows->mainForm()));
        // Lets the queued start message run.
        QCoreApplication::processEvents();
    }

    void restart()
    {
        windows.reset();
        dialogs.script.shown.clear();
        start();
    }

    MainWindow &mainForm() const { return windows->mainForm(); }
    SettingsDialog &setForm() const { return windows->setForm(); }
    AboutBox &aboutBox() const { return windows->aboutBox(); }

    // Chooses a menu item of the main window by its name.
    void trigger(const char *actionName) const
    {
        auto *action = mainForm().findChild<QAction *>(QLatin1String(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
    }

    // Chooses the menu item that shows the window and waits until the window is active.
    void show(const char *actionName, QWidget &window) const
    {
        trigger(actionName);
        QVERIFY(window.isVisible());
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QByteArray settingsFile() const { return readBytes(home.iniPath()); }

    TestHome home;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppWindows> windows;
};
