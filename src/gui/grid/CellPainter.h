#pragma once

#include "gui/grid/CellLayout.h"

class QPainter;
class QRectF;
class QString;

// Draws one grid cell as laid out: its fill, its right and bottom border, and its text with
// the layout's font, colour, alignment and wrapping, kept inside the cell. The grid views
// and the printed and exported pages draw every cell through it, so they look alike.
// scale is the number of painter units per grid unit: 1 on screen, more on a page, where
// the border, the text's margin and the font grow with it.
void PaintCell(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
               double scale = 1);
