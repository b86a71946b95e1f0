#pragma once

#include <QStringView>

#include <cstddef>
#include <vector>

class LookupIndex;
class SnpGrid;

// The result grid holds at most this many rows, the title row included.
constexpr int kDownstreamRowLimit = 250000;

// Whether an index row with the haplogroup `rowHaplogroup` is downstream of `haplogroup`: it
// begins with it, a case-sensitive test on code units; the empty haplogroup begins every
// text. The one rule of every downstream list.
bool BeginsWithHaplogroup(QStringView rowHaplogroup, QStringView haplogroup);

// How many index rows are downstream of the haplogroup; a list holds at most
// kDownstreamRowLimit - 1 of them.
std::size_t CountDownstreamRows(const SnpGrid &indexGrid, QStringView haplogroup);

// The rows FillDownstreamList copies, in index order: the first kDownstreamRowLimit - 1 rows
// downstream of the haplogroup, less the rows at their end whose SNP cell is empty.
std::vector<int> DownstreamRowsInIndexOrder(const SnpGrid &indexGrid, QStringView haplogroup);

// Replaces the whole content of the result grid, titles included, with copies of columns 0 to
// 5 of every index row downstream of `haplogroup`, in index order from row 1, at most
// kDownstreamRowLimit - 1 of them. The grid then ends at its last row with a non-empty SNP
// cell. Both grids stay in update brackets while this runs, so a view repaints once. Returns
// the number of data rows left (RowCount - 1). The rows are left unsorted and the result
// grid's sort column cleared, so that the caller's SetSortColumn(1) always sorts. With a
// lookup index built over the index grid as it is (LoadedIndex::Lookup), the rows are read off
// it; without, the index rows are scanned.
int FillDownstreamList(SnpGrid &indexGrid, SnpGrid &resultGrid, QStringView haplogroup,
                       const LookupIndex *lookup = nullptr);
