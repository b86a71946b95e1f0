#pragma once

#include <QStringView>

#include <vector>

// The positions 0 .. texts.size() - 1 ordered so that their texts ascend in the automatic
// order of CompareAutomatic. Texts that compare equal keep their order, so a sorted list
// does not depend on how the sort went about it: rows of one haplogroup stay in index order.
std::vector<quint32> AutomaticSortOrder(const std::vector<QStringView> &texts);
