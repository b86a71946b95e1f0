#pragma once

#include "core/lookup/ChangeTable.h"

#include <QtGlobal>

#include <vector>

// The positions of all the changes, ordered by the texts of one column (code unit by code
// unit; the Change column in the order added, removed, moved) ascending or descending; changes
// alike in that column keep the order of `changes`.
std::vector<int> ChangeOrder(const std::vector<IndexChange> &changes, ChangeColumn column, Qt::SortOrder order);
