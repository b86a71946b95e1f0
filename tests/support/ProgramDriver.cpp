/*
 * Starts the program's windows in a test home and drives them through named menu actions. The
 * constructor installs the index and any settings before start, because start builds the windows
 * that read them. Restart destroys the windows first, then clears the recorded dialogs, so a
 * second start is judged on its own.
 */
#include "support/ProgramDriver.h"

#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

ProgramRun::ProgramRun(const std::optional<QByteArray> &settingsFile)
{
    home.installIndex(QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv"));
    if (settingsFile)
        writeFile(home.iniPath(), *settingsFile);
    start();
}

void ProgramRun::start()
{
    m_windows = std::make_unique<AppWindows>();
    // The program shows its main window once the start-up sequence is over.
    MainWindowProbes::waitForStartUp(m_windows->mainForm());
    if (!QTest::qWaitForWindowExposed(&m_windows->mainForm()))
        qFatal("the main window was never shown");
    // Lets the queued start message run.
    QCoreApplication::processEvents();
}

void ProgramRun::restart()
{
    // The old windows are destroyed before a new set is built.
    m_windows.reset();
    dialogs.script.shown.clear();
    start();
}

void ProgramRun::trigger(const char *actionName) const
{
    auto *action = mainForm().findChild<QAction *>(QLatin1String(actionName));
    if (!action)
        qFatal("the main window has no menu item %s", actionName);
    action->trigger();
}

void ProgramRun::show(const char *actionName, QWidget &window) const
{
    trigger(actionName);
    // A hidden window means the action did not show it, and qFatal ends the whole test process
    // rather than one test.
    if (!window.isVisible())
        qFatal("%s did not show %s", actionName, qPrintable(window.objectName()));
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("%s was never activated", qPrintable(window.objectName()));
}

QByteArray ProgramRun::settingsFile() const
{
    return readBytes(home.iniPath());
}
