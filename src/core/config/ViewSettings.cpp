/*
 * Keeps the tree panel flag as one key under [View]; each call goes straight to the settings file,
 * and a missing value reads false.
 */
#include "core/config/ViewSettings.h"

#include "core/config/IniFile.h"

namespace {

constexpr char16_t kView[] = u"View";
constexpr char16_t kTreePanel[] = u"HaplogroupTree";

} // namespace

bool ReadTreePanelShown(const QString &iniPath)
{
    return IniFile(iniPath).ReadBool(kView, kTreePanel, false);
}

void WriteTreePanelShown(const QString &iniPath, bool shown)
{
    IniFile(iniPath).WriteBool(kView, kTreePanel, shown);
}
