#pragma once

#include "gui/grid/CellLayout.h"
#include "gui/output/CellTexts.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// The cells of a page drawn in as few paths as a PDF file can hold them, looking as if each
// had been drawn by PaintCell: the fills of one colour as one path, neighbouring cells of a
// row that share a fill as one rectangle; the borders as one path, one strip down each column
// and one along each row; the texts of one face and colour as one run of glyphs, each
// distinct text shaped once (CellTexts). Fills come first, then borders, then texts, which
// PaintCell's order per cell gives too, since no cell draws into another. Texts that take
// more than one line or face are drawn by drawText as PaintCell draws them.
class PageCells
{
public:
    // scale as for PaintCell.
    PageCells(QPainter &painter, double scale);

    // Adds the next cell of the current row, from the left.
    void addCell(const QRectF &rect, const QString &text, const CellLayout &layout);
    // Ends the current row; the next row lies below it.
    void endRow();
    // Draws the cells added since the last call.
    void paint();

private:
    struct Fill
    {
        QColor color;
        std::vector<QRectF> rects;
    };
    struct TextRun
    {
        QRawFont font;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct ClippedText
    {
        QRectF box;
        CellGlyphs glyphs;
        QColor color;
    };
    // A rectangle by its edges, which grows edge to edge without rounding.
    struct Edges
    {
        double left, top, right, bottom;
        QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
    };
    struct DrawnText
    {
        QRectF rect;
        QString text;
        CellLayout layout;
    };

    void closeRowParts();
    void addFill(const QRectF &rect, const QColor &color);
    void addText(const QRectF &rect, const QString &text, const CellLayout &layout);
    void closeColumnStrip(std::size_t column);

    QPainter &m_painter;
    double m_scale;
    CellTexts m_texts;
    std::vector<Fill> m_fills;
    std::vector<QRectF> m_borders;
    std::vector<TextRun> m_runs;
    std::vector<ClippedText> m_clipped;
    std::vector<DrawnText> m_drawn;

    // The current row: its next column, the right edge of its last drawn cell, its open fill
    // and bottom strip; the open strip of each column.
    std::size_t m_column = 0;
    std::optional<double> m_rowRight;
    std::optional<Edges> m_rowFill;
    QColor m_rowFillColor;
    std::optional<Edges> m_bottomStrip;
    std::vector<std::optional<Edges>> m_columnStrips;
};
