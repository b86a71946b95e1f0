/*
 * Sets up the Settings window as its own top-level window, 305 by 319.
 */
#include "gui/config/SettingsForm.h"

SettingsForm::SettingsForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TSetForm"));
    setWindowTitle(QStringLiteral("Settings"));
    resize(305, 319);
}
