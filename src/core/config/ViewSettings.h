#pragma once

#include <QString>

// How the window's optional views were left, kept in a section of their own ("[View]") so
// that the keys of the other sections are read and written as they always were. Each value is
// read and written key by key; a missing file, section or key gives the default.

// Whether the haplogroup tree panel is shown; hidden by default.
bool ReadTreePanelShown(const QString &iniPath);
// Throws KelvError("Unable to write to " + iniPath) as IniFile::WriteBool does.
void WriteTreePanelShown(const QString &iniPath, bool shown);
