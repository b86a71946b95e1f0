// Edit | Settings.
#include "gui/ui/MainWindow.h"

void MainWindow::MMEditSettingsClick()
{
    // Only emits the request; a connected receiver shows the settings.
    emit settingsRequested();
}
