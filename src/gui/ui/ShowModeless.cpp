/*
 * Calls show only on a hidden window, then always raises and activates it.
 */
#include "gui/ui/ShowModeless.h"

#include <QWidget>

void ShowModeless(QWidget *window)
{
    if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
}
