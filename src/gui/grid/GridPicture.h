#pragma once

#include "core/index/SnpColumn.h"
#include "gui/grid/CellLayout.h"

#include <array>
#include <functional>

class SnpGrid;

// A grid as the pages show it: its cells, its six column widths and row heights in grid
// units, and each cell's layout. The pages are laid out on several threads at once, which
// read the grid and call layoutOf.
struct GridPicture
{
    const SnpGrid *grid = nullptr;
    std::array<double, kSnpColumnCount> columnWidths{};
    double titleRowHeight = 0;
    double rowHeight = 0;
    std::function<CellLayout(int column, int row)> layoutOf;

    double Width() const;
};
