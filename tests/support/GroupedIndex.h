#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// An index file for output tests: a note line and a title line, then for each group a run of
// SNPs named "<haplogroup>-1", "<haplogroup>-2"..., all of that haplogroup, so that looking
// up the first one lists exactly the group. Haplogroups must not begin one another.
QByteArray IndexOfGroups(const std::vector<std::pair<QString, int>> &groups);
