#include "gui/grid/CellPainter.h"

#include <QPainter>

const QColor kCellBorderColor(0xD8, 0xDE, 0xE8);

namespace {

int cellTextFlags(const CellLayout &layout)
{
    // Without Qt::TextDontClip the text is clipped to its box when it does not fit.
    return static_cast<int>(layout.horizontalAlignment) | Qt::AlignVCenter | (layout.wordWrap ? Qt::TextWordWrap : 0);
}

void paintCellText(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
                   double scale)
{
    const QFont font = CellFont(layout, *painter.device(), scale);
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(layout.textColor);
    painter.drawText(CellTextRect(rect, scale), cellTextFlags(layout), text);
}

} // namespace

bool CellIsDrawn(const QRectF &rect, double scale)
{
    return rect.width() >= scale && rect.height() >= scale;
}

QRectF CellRightBorder(const QRectF &rect, double scale)
{
    return {rect.right() - scale, rect.top(), scale, rect.height()};
}

QRectF CellBottomBorder(const QRectF &rect, double scale)
{
    return {rect.left(), rect.bottom() - scale, rect.width() - scale, scale};
}

QRectF CellTextRect(const QRectF &rect, double scale)
{
    const double margin = kCellTextMargin * scale;
    return rect.adjusted(margin, 0, -margin, 0);
}

QFont CellFont(const CellLayout &layout, const QPaintDevice &device, double scale)
{
    // The font is fontSize grid units high, of which a device holds logicalDpi / scale an inch.
    return layout.font(device.logicalDpiY() / scale);
}

void PaintCell(QPainter &painter, const QRectF &rect, const QString &text, const CellLayout &layout,
               double scale)
{
    if (!CellIsDrawn(rect, scale))
        return;
    painter.fillRect(rect, layout.fill);
    // The border is filled rather than stroked, which a PDF file holds in fewer and shorter
    // operators.
    painter.fillRect(CellRightBorder(rect, scale), kCellBorderColor);
    painter.fillRect(CellBottomBorder(rect, scale), kCellBorderColor);
    if (!text.isEmpty())
        paintCellText(painter, rect, text, layout, scale);
}
