#pragma once

#include "gui/ui/MainWindow.h"
#include "gui/ui/SnpGridView.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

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
