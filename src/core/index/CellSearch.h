#pragma once

#include "core/index/SnpGrid.h"

#include <QString>

#include <vector>

// The first cell at or after `from` whose upper-cased text contains `upperText`, visiting
// column 0 from row 1 down, then column 1, and so on to the last column; row 0 is never
// searched. An empty text matches nothing; the text "" (two double quotes) matches the
// empty cells and only those. Returns (-1, -1) when nothing matches.
CellRef FindCellContaining(const SnpGrid &grid, const QString &upperText, CellRef from);

// Every data row that holds a cell whose upper-cased text contains `upperText`, by the same
// rule, once each and in index order: the rows at which FindFirst and the FindNext calls
// after it stop.
std::vector<int> RowsWithCellContaining(const SnpGrid &grid, const QString &upperText);
