#pragma once

#include "support/ControlNames.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include "gui/ui/MainWindow.h"
#include "gui/ui/SnpGridView.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

// A home of the measure's own, with the data set's file as the index the window looks for and
// settings that keep the start message away.
class DatasetHome : public TestHome
{
public:
    explicit DatasetHome(const QString &indexFile)
    {
        installIndex(indexFile);
        writeQuietSettings();
    }
};

// Throws std::runtime_error when the window showed a dialog or opened something: a measure
// whose window did is not timing what it claims to.
inline void checkNoneShown(const ScriptedDialogs &dialogs)
{
    if (!dialogs.script.shown.empty())
        throw std::runtime_error("the window showed a dialog: " + dialogs.script.shown.front().text.toStdString());
    if (!dialogs.opened.isEmpty())
        throw std::runtime_error("the window opened " + dialogs.opened.front().toStdString());
}

// The window's controls as the measures reach them, by their object names.
template<typename T>
T *control(const MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("the window has no ") + name);
    return found;
}

inline QWidget *gridViewport(const MainWindow &window, const char *name)
{
    return control<SnpGridView>(window, name)->viewport();
}

inline void checkIndexLoaded(MainWindow &window)
{
    if (window.indexGrid().RowCount() <= 1)
        throw std::runtime_error("the window started without an index");
}

// Runs what the last command left queued (layouts, repaints) outside the timed part.
inline void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// Waits for the window's start-up, shows it and lets it settle, checking that it loaded its
// index.
inline void showStarted(MainWindow &window)
{
    MainWindowProbes::waitForStartUp(window);
    window.show();
    settle();
    checkIndexLoaded(window);
}
