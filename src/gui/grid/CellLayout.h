#pragma once

#include "gui/grid/Points.h"

#include <QColor>
#include <QFont>
#include <QString>

// The room left and right of a cell's text, in grid units.
inline constexpr int kCellTextMargin = 4;

// The family followed by the faces that stand in for the grid's "Segoe UI" and "Arial" where
// they are missing, for every text of the grid and its pages.
QStringList GridFontFamilies(const QString &family);

// How one cell is drawn, on screen, on paper and in the PDF file.
struct CellLayout
{
    QColor fill;
    QColor textColor;
    QString fontFamily;
    double fontSize = 0; // device-independent units (1/96 inch)
    bool bold = false;
    Qt::Alignment horizontalAlignment = Qt::AlignLeading;
    bool wordWrap = false;

    // The font at fontSize units of the painter's coordinates on a device of this many
    // dots per inch; by default a standard screen's.
    QFont font(double logicalDpi = kScreenDotsPerInch) const;
};

enum class CellState { Normal, Band, Selected, Focused, Fixed, FixedSelected };
enum class GridKind { Index, Result };

// The state a cell is drawn in. The focused cell is the current cell of a grid that has the
// keyboard focus: the title of its column is fixed selected, other titles fixed; the focused
// cell itself is focused; the other cells of the selected row are selected; the remaining data
// rows are normal when odd and band when even.
CellState CellStateOf(int row, bool rowSelected, bool inFocusedColumn, bool inFocusedRow);

// The layout that the grid's appearance and column settings give a cell before the
// cell-layout rule runs: the fill and text colour of its state, the column's font.
CellLayout BaseCellLayout(GridKind grid, int column, int row, CellState state);

// The cell-layout rule shared by both grids, the printer and the PDF writer: title cells
// are grey, bold and centred at 0.4 x the result grid's title-row height; data cells are
// aligned and wrapped by column, wrapping following the WordWrap setting of the moment.
void tmsGridGetCellLayout(int column, int row, bool wordWrap, double titleRowHeight, CellLayout &layout);

// Everything a cell's painter needs: the base layout with the rule applied.
CellLayout LayoutForCell(GridKind grid, int column, int row, CellState state, bool wordWrap,
                         double titleRowHeight);
