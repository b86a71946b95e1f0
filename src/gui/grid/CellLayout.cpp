/*
 * Decides how each grid cell looks, in steps that LayoutForCell chains. CellStateOf picks a cell's
 * state from its row, selection and focus. BaseCellLayout turns that state into a fill, a text
 * colour and a font. tmsGridGetCellLayout then overrides the font, colour and alignment of title
 * cells and the alignment and wrapping of data columns. Colours are written as 0xAARRGGBB and read
 * by QColor::fromRgba.
 */
#include "gui/grid/CellLayout.h"

#include "core/index/SnpColumn.h"
#include "gui/grid/Points.h"

namespace {

const QString kGridFont = QStringLiteral("Segoe UI");
// Where "Segoe UI" is missing, faces about as narrow as it, before the wider DejaVu Sans that
// fontconfig would pick: with it the "rs-number" title and long rs numbers are cut at the
// window's defined width.
const QStringList kGridFontFallbacks = {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"),
                                        QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
// Sizes are in grid units: data cells use 12 and title cells 14, until the title rule replaces the
// title size.
constexpr double kDataFontSize = 12;
constexpr double kFixedFontSize = 14;

QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

} // namespace

QStringList GridFontFamilies(const QString &family)
{
    return QStringList{family} + kGridFontFallbacks;
}

// The size is converted from units at logicalDpi into points: 12 units at 96 dpi give 12 / (96 /
// 72) = 9 points, and at 192 dpi they give 4.5 points.
QFont CellLayout::font(double logicalDpi) const
{
    QFont result;
    result.setFamilies(GridFontFamilies(fontFamily));
    result.setPointSizeF(PointsFromDots(fontSize, logicalDpi));
    result.setBold(bold);
    return result;
}

// Row 0 is the title row and wins over every other check, and after it focus beats selection. For
// example, an unselected row 3 gives Normal and row 4 gives Band.
CellState CellStateOf(int row, bool rowSelected, bool inFocusedColumn, bool inFocusedRow)
{
    if (row == 0)
        return inFocusedColumn ? CellState::FixedSelected : CellState::Fixed;
    if (inFocusedColumn && inFocusedRow)
        return CellState::Focused;
    if (rowSelected)
        return CellState::Selected;
    return row % 2 == 1 ? CellState::Normal : CellState::Band;
}

CellLayout BaseCellLayout(GridKind grid, int column, int row, CellState state)
{
    CellLayout layout;
    layout.fontFamily = kGridFont;
    layout.fontSize = kDataFontSize;
    switch (state) {
    case CellState::Fixed:
    case CellState::FixedSelected:
        layout.fill = argb(state == CellState::Fixed ? 0xFFEEF2F9 : 0xFFB0C4DE);
        layout.textColor = argb(0xFF454545);
        layout.fontSize = kFixedFontSize;
        layout.bold = true;
        break;
    case CellState::Normal:
        layout.fill = argb(0xFFF6F8FC);
        layout.textColor = argb(0xFF7A7A7A);
        break;
    case CellState::Band:
        layout.fill = argb(0xFFFFFFFE);
        layout.textColor = argb(0xFF7A7A7A);
        break;
    case CellState::Selected:
        layout.fill = argb(grid == GridKind::Result ? 0xFF87CEEB : 0xFFBBDEFA);
        layout.textColor = argb(grid == GridKind::Result ? 0xFFFFFFFF : 0xFF454545);
        break;
    case CellState::Focused:
        layout.fill = argb(0xFF74BDF4);
        layout.textColor = argb(0xFF454545);
        break;
    }
    // The Mutation column keeps black text in rows that are neither selected nor focused.
    const bool normalState = state == CellState::Normal || state == CellState::Band;
    // The row > 0 test keeps this override off title cells, whose text colour the title rule sets
    // anyway.
    if (row > 0 && column == ColumnIndex(SnpColumn::Mutation) && normalState)
        layout.textColor = argb(0xFF000000);
    return layout;
}

void tmsGridGetCellLayout(int column, int row, bool wordWrap, double titleRowHeight, CellLayout &layout)
{
    if (row == 0) {
        // Title cells keep the state's fill and font family, and only their size, colour, weight
        // and alignment change. A title row 30 units high gives a 12-unit font.
        layout.fontSize = 0.4 * titleRowHeight;
        layout.textColor = argb(0xFF808080);
        layout.bold = true;
        layout.horizontalAlignment = Qt::AlignHCenter;
        return;
    }
    // Columns past the known ones keep the base layout's leading alignment and no wrapping.
    if (column >= kSnpColumnCount)
        return;
    switch (static_cast<SnpColumn>(column)) {
    case SnpColumn::Snp:
    case SnpColumn::Haplogroup:
    case SnpColumn::RsNumber:
        layout.horizontalAlignment = Qt::AlignLeading;
        break;
    case SnpColumn::OtherNames:
        layout.horizontalAlignment = Qt::AlignLeading;
        layout.wordWrap = wordWrap;
        break;
    case SnpColumn::Location:
        layout.horizontalAlignment = Qt::AlignTrailing;
        layout.wordWrap = wordWrap;
        break;
    case SnpColumn::Mutation:
        layout.horizontalAlignment = Qt::AlignHCenter;
        layout.wordWrap = wordWrap;
        break;
    }
}

CellLayout LayoutForCell(GridKind grid, int column, int row, CellState state, bool wordWrap,
                         double titleRowHeight)
{
    CellLayout layout = BaseCellLayout(grid, column, row, state);
    // The rule runs after the base, so its alignment, wrapping and title styling replace what the
    // base set.
    tmsGridGetCellLayout(column, row, wordWrap, titleRowHeight, layout);
    return layout;
}
