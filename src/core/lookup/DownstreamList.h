#pragma once

#include <QStringView>

class SnpGrid;

// The result grid holds at most this many rows, the title row included.
constexpr int kDownstreamRowLimit = 250000;

// Replaces the whole content of the result grid, titles included, with copies of columns 0 to
// 5 of every index row whose haplogroup (column 1) begins with `haplogroup` (a case-sensitive
// test on code units; an empty haplogroup takes every row), in index order from row 1, at
// most kDownstreamRowLimit - 1 of them. The grid then ends at its last row with a non-empty
// SNP cell. Both grids stay in update brackets while this runs, so a view repaints once.
// Returns the number of data rows left (RowCount - 1). The rows are left unsorted and the
// result grid's sort column cleared, so that the caller's SetSortColumn(1) always sorts.
int FillDownstreamList(SnpGrid &indexGrid, SnpGrid &resultGrid, QStringView haplogroup);
