#pragma once

#include <QStringView>

#include <vector>

// The positions 0 .. texts.size() - 1 ordered so that their texts ascend in the automatic
// order of CompareAutomatic. Texts that compare equal may come in any order.
std::vector<quint32> AutomaticSortOrder(const std::vector<QStringView> &texts);
