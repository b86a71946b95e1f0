/*
 * Reads and writes the program's settings file through IniFile. ReadStartupSettings checks the
 * file with Refusal before ReadSettings reads it, then ApplyFolderKeys fills the folder values;
 * WriteSettings stores every value in one replacement of the file. The folder keys are returned
 * apart from SettingsValues, so that an empty stored key falls back to a standard folder and not
 * to an empty field.
 */
#include "core/config/Settings.h"

#include "core/KelvError.h"
#include "core/config/IniFile.h"

#include <QCoreApplication>

namespace {

constexpr char16_t kFolders[] = u"Folders";
constexpr char16_t kSettings[] = u"Settings";

} // namespace

QString BuiltInDownloadURL()
{
    return QString::fromUtf8(KELV_DOWNLOAD_URL);
}

QString DownloadURLOrBuiltIn(const QString &downloadURL)
{
    return downloadURL.isEmpty() ? BuiltInDownloadURL() : downloadURL;
}

QString IniPathFor(const Folders &folders)
{
    return JoinPath(folders.AppDataDir, u"kelv.ini");
}

StoredFolderKeys ReadSettings(const QString &iniPath, SettingsValues &settings)
{
    const IniFile ini(iniPath);
    // A default-built SettingsValues supplies each non-folder fallback, so the defaults are kept
    // only in the struct's initialisers.
    const SettingsValues defaults;
    StoredFolderKeys keys;
    keys.DownloadDir = ini.ReadString(kFolders, u"DownloadDir", QString());
    keys.SNPFileName = ini.ReadString(kFolders, u"SNPFileName", QString());
    keys.ExportDir = ini.ReadString(kFolders, u"ExportDir", QString());
    // Read from the section it is written to, so that an address typed in the Settings
    // dialog is the one used after a restart.
    settings.DownloadURL = ini.ReadString(kFolders, u"DownloadURL", defaults.DownloadURL);
    settings.ShowMessage = ini.ReadBool(kSettings, u"ShowMessage", defaults.ShowMessage);
    settings.WordWrap = ini.ReadBool(kSettings, u"WordWrap", defaults.WordWrap);
    settings.OpenPDF = ini.ReadBool(kSettings, u"OpenPDF", defaults.OpenPDF);
    return keys;
}

void ApplyFolderKeys(const StoredFolderKeys &keys, const Folders &folders, SettingsValues &settings)
{
    settings.DownloadDir = keys.DownloadDir.isEmpty() ? folders.DefaultDownloadDir : keys.DownloadDir;
    settings.SNPFileName = keys.SNPFileName.isEmpty() ? QStringLiteral("SNP-Index.csv") : keys.SNPFileName;
    settings.ExportDir = keys.ExportDir.isEmpty() ? folders.DesktopDir : keys.ExportDir;
}

void WriteSettings(const QString &iniPath, const QString &appDataDir, const SettingsValues &values)
{
    IniFile(iniPath).Write({
        {kFolders, u"AppDataDir", appDataDir},
        {kFolders, u"DownloadDir", values.DownloadDir},
        {kFolders, u"ExportDir", values.ExportDir},
        {kFolders, u"SNPFileName", values.SNPFileName},
        {kFolders, u"DownloadURL", values.DownloadURL},
        {kSettings, u"ShowMessage", IniBoolText(values.ShowMessage)},
        {kSettings, u"WordWrap", IniBoolText(values.WordWrap)},
        {kSettings, u"OpenPDF", IniBoolText(values.OpenPDF)},
    });
}

StartupSettings ReadStartupSettings(const Folders &folders)
{
    StartupSettings startup;
    StoredFolderKeys keys;
    try {
        startup.iniPath = IniPathFor(folders);
        // Refusal is checked first because reads of a refused file quietly return their defaults;
        // checking lets the user be told why the file was skipped.
        if (const QString refusal = IniFile(startup.iniPath).Refusal(); !refusal.isEmpty()) {
            startup.notice = QCoreApplication::translate(
                                 "Settings", "Settings file \"%1\" not read. %2. The default settings are used.")
                                 .arg(startup.iniPath, refusal);
        } else {
            keys = ReadSettings(startup.iniPath, startup.values);
        }
    } catch (const KelvError &error) {
        // A KelvError, from forming the path or from reading, becomes the notice; keys stay empty,
        // so every value keeps its default.
        startup.notice = error.message();
    }
    // Runs on every path, refused and failed included, so the folder values are never left empty:
    // an empty stored SNPFileName, for example, becomes "SNP-Index.csv".
    ApplyFolderKeys(keys, folders, startup.values);
    return startup;
}

QString StartupIndexPath(const SettingsValues &settings)
{
    return JoinPath(settings.DownloadDir, settings.SNPFileName);
}
