#pragma once

#include "gui/grid/CellLayout.h"

#include <QColor>
#include <QRectF>

class QPainter;
class QPaintDevice;
class QString;

// The colour of the line inside each cell's right and bottom edges.
extern const QColor kCellBorderColor;

// Draws one grid cell as laid out: its fill, its right and bottom border, and its text with
// the layout's font, colour, alignment and wrapping, kept inside the cell. The grid views
// and the printed and exported pages draw every cell by these rules, so they look alike.
// scale is the number of painter units per grid unit: 1 on screen, more on a page, where
// the border, the text's margin and the font grow with it.
void PaintCell(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
               double scale = 1);

// The parts of the rules above, for painters that draw many cells at once. A cell smaller
// than one grid unit either way is not drawn at all.
bool CellIsDrawn(const QRectF &rect, double scale);
// The border's two strips: inside the right edge, full height; inside the bottom edge, up to
// the right strip.
QRectF CellRightBorder(const QRectF &rect, double scale);
QRectF CellBottomBorder(const QRectF &rect, double scale);
// The text's box (the cell less its margins) and its font on the device.
QRectF CellTextRect(const QRectF &rect, double scale);
QFont CellFont(const CellLayout &layout, const QPaintDevice &device, double scale);
