#pragma once

#include "core/config/Folders.h"

#include <QString>

// The address from which the SNP index file is downloaded unless the settings file names
// another; set at build time by the CMake cache variable KELV_DOWNLOAD_URL.
QString BuiltInDownloadURL();

// The address that Download and the download offer open: the given one, or the built-in
// address when it is empty, so that an emptied address box never leaves nothing to open.
QString DownloadURLOrBuiltIn(const QString &downloadURL);

// The settings values of a run. The three folder values have no default of their own: they
// are completed from the standard folders by ApplyFolderKeys.
struct SettingsValues
{
    QString DownloadDir;
    QString SNPFileName;
    QString ExportDir;
    QString DownloadURL = BuiltInDownloadURL();
    bool ShowMessage = true;
    bool WordWrap = false;
    bool OpenPDF = true;
};

// The three folder keys as the settings file holds them, empty when it does not give them.
struct StoredFolderKeys
{
    QString DownloadDir;
    QString SNPFileName;
    QString ExportDir;
};

// The settings file in the per-user data folder: AppDataDir/kelv.ini.
QString IniPathFor(const Folders &folders);

// Reads the settings file at iniPath: the folder keys (section Folders) into the result, and
// DownloadURL (section Folders, where WriteSettings puts it), ShowMessage, WordWrap and
// OpenPDF (section Settings) into the fields of the same names of settings, each with its
// default when the file does not give it. Leaves the folder fields of settings alone. Never
// fails: a missing folder, file, section or key gives the default.
StoredFolderKeys ReadSettings(const QString &iniPath, SettingsValues &settings);

// Completes the folder values of settings from the keys read: a key that is not empty is
// taken as it is; otherwise DownloadDir is the default download folder, SNPFileName
// "SNP-Index.csv" and ExportDir the Desktop folder.
void ApplyFolderKeys(const StoredFolderKeys &keys, const Folders &folders, SettingsValues &settings);

// Writes the eight keys in this order: Folders AppDataDir, DownloadDir, ExportDir,
// SNPFileName, DownloadURL, then Settings ShowMessage, WordWrap, OpenPDF (booleans as 1 and
// 0), all in one replacement of the file. Other lines of the file stay. Throws
// KelvError("Unable to write to " + iniPath) when the file cannot be written or a value holds
// a line break; the file is then left as it was, with none of the eight keys written.
void WriteSettings(const QString &iniPath, const QString &appDataDir, const SettingsValues &values);

// The settings a run starts with, read as the window's start-up and kelv-lookup read them.
struct StartupSettings
{
    // The settings file in the per-user data folder; empty when its path cannot be formed.
    QString iniPath;
    // The values read, the folder values completed by ApplyFolderKeys.
    SettingsValues values;
    // Why the settings file was not read although something is there, in words for the user;
    // empty when it was read or is simply missing.
    QString notice;
};

// Reads the settings file of the per-user data folder of folders and completes the folder
// values. Never blocks and never fails: a settings file that is no regular file, or is larger
// than 1 MB, is not read; the defaults are used and the notice says why.
StartupSettings ReadStartupSettings(const Folders &folders);

// The index file that start-up loads: DownloadDir joined with SNPFileName. Throws as JoinPath.
QString StartupIndexPath(const SettingsValues &settings);
