#include "gui/ui/CellPainter.h"

#include <QPainter>

namespace {

const QColor kBorderColor(0xD8, 0xDE, 0xE8);

} // namespace

void PaintCell(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
               double scale)
{
    painter.fillRect(rect, layout.fill);
    // A one-unit border inside the cell's right and bottom edges.
    painter.setPen(QPen(kBorderColor, scale));
    const double right = rect.right() - 0.5 * scale;
    const double bottom = rect.bottom() - 0.5 * scale;
    painter.drawLine(QLineF(right, rect.top(), right, bottom));
    painter.drawLine(QLineF(rect.left(), bottom, right, bottom));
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
