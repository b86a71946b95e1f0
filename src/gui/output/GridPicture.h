#pragma once

#include "core/index/SnpColumn.h"
#include "gui/ui/CellLayout.h"

#include <array>
#include <functional>

class SnpGrid;
class SnpGridView;

// A grid as the pages show it: its cells, its six column widths and row heights in grid
// units, and each cell's layout.
struct GridPicture
{
    const SnpGrid *grid = nullptr;
    std::array<double, kSnpColumnCount> columnWidths{};
    double titleRowHeight = 0;
    double rowHeight = 0;
    std::function<CellLayout(int column, int row)> layoutOf;

    double Width() const;
};

// The grid view as it looks now. The selected row and the focused cell are taken at this
// moment, so that a message box shown later, which takes the focus away, does not change
// how the cells are drawn; each cell's layout is still worked out when it is drawn.
GridPicture PictureOf(const SnpGridView &view);
