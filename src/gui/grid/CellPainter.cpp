#include "gui/grid/CellPainter.h"

#include <QPainter>

namespace {

const QColor kBorderColor(0xD8, 0xDE, 0xE8);

} // namespace

void PaintCell(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
               double scale)
{
    if (rect.width() < scale || rect.height() < scale)
        return;
    painter.fillRect(rect, layout.fill);
    // A one-unit border inside the cell's right and bottom edges, filled rather than stroked,
    // which a PDF file holds in fewer and shorter operators.
    painter.fillRect(QRectF(rect.right() - scale, rect.top(), scale, rect.height()), kBorderColor);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - scale, rect.width() - scale, scale), kBorderColor);
    if (text.isEmpty())
        return;
    // The font is fontSize grid units high, of which a device holds logicalDpi / scale an inch.
    const QFont font = layout.font(painter.device()->logicalDpiY() / scale);
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(layout.textColor);
    const int flags = static_cast<int>(layout.horizontalAlignment) | Qt::AlignVCenter
                      | (layout.wordWrap ? Qt::TextWordWrap : 0);
    // Without Qt::TextDontClip the text is clipped to the rectangle when it does not fit.
    const double margin = kCellTextMargin * scale;
    painter.drawText(rect.adjusted(margin, 0, -margin, 0), flags, text);
}
