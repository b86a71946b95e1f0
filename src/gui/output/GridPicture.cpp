/*
 * Takes a snapshot of a grid view for the page output: its grid, column widths, title and data row
 * heights, and a layout callback that keeps the selection and focus as they were when taken.
 */
#include "gui/output/GridPicture.h"

#include "gui/ui/SnpGridView.h"

#include <numeric>

double GridPicture::Width() const
{
    return std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
}

GridPicture PictureOf(const SnpGridView &view)
{
    GridPicture picture;
    picture.grid = &view.grid();
    for (int column = 0; column < kSnpColumnCount; ++column)
        picture.columnWidths[column] = view.colWidth(column);
    picture.titleRowHeight = view.RowHeights(0);
    picture.rowHeight = view.RowHeights(1);
    const int selectedRow = view.selectedRow();
    const CellRef focused = view.focusedCell();
    // The view is captured by reference, so it must outlive the picture.
    picture.layoutOf = [&view, selectedRow, focused](int column, int row) {
        const CellState state = CellStateOf(row, row == selectedRow, column == focused.column, row == focused.row);
        return view.layoutFor(column, row, state);
    };
    return picture;
}
