#pragma once

#include "core/config/Folders.h"
#include "core/config/Settings.h"
#include "core/text/NumberFormat.h"

#include <QString>

// The values that live from start-up to the end of the process: the standard folders, the
// settings file's path (IniPath), the locale's number formats captured at start-up
// (UserFormatSettings), the settings values and the last text of the Find prompt (FindText).
struct ProcessValues
{
    Folders folders;
    QString iniPath;
    NumberFormat userFormatSettings;
    SettingsValues settings;
    QString findText;
};
