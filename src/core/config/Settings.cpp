#include "core/config/Settings.h"

#include "core/config/IniFile.h"

namespace {

constexpr char16_t kFolders[] = u"Folders";
constexpr char16_t kSettings[] = u"Settings";

} // namespace

QString BuiltInDownloadURL()
{
    return QString::fromUtf8(KELV_DOWNLOAD_URL);
}

QString IniPathFor(const Folders &folders)
{
    return JoinPath(folders.AppDataDir, u"kelv.ini");
}

StoredFolderKeys ReadSettings(const QString &iniPath, SettingsValues &settings)
{
    const IniFile ini(iniPath);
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
    IniFile ini(iniPath);
    ini.WriteString(kFolders, u"AppDataDir", appDataDir);
    ini.WriteString(kFolders, u"DownloadDir", values.DownloadDir);
    ini.WriteString(kFolders, u"ExportDir", values.ExportDir);
    ini.WriteString(kFolders, u"SNPFileName", values.SNPFileName);
    ini.WriteString(kFolders, u"DownloadURL", values.DownloadURL);
    ini.WriteBool(kSettings, u"ShowMessage", values.ShowMessage);
    ini.WriteBool(kSettings, u"WordWrap", values.WordWrap);
    ini.WriteBool(kSettings, u"OpenPDF", values.OpenPDF);
}
