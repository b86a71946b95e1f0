/*
 * Collects a page's cells, added row by row, into merged fills, border strips and grouped glyph
 * runs, then draws them all in one pass. addCell extends the open row fill, the bottom strip and
 * each column's right strip while cells keep meeting edge to edge. When a run breaks, addCell
 * moves those pieces into m_fills and m_borders. endRow closes the row's pieces and sets the
 * column back to zero, while column strips stay open across rows. paint closes what is still open,
 * draws everything, then empties the lists so the same object can take the next page.
 */
#include "gui/output/PageCells.h"

#include "gui/grid/CellPainter.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

PageCells::PageCells(QPainter &painter, double scale)
    : m_painter(painter), m_scale(scale), m_texts(*painter.device())
{
}

void PageCells::addCell(const QRectF &rect, const QString &text, const CellLayout &layout)
{
    // The column is counted per call, so cells must come from the left and endRow must end each
    // row; the strip list grows to the widest row seen.
    const std::size_t column = m_column++;
    if (m_columnStrips.size() <= column)
        m_columnStrips.resize(column + 1);
    // A cell that is not drawn breaks every run: the row's fill, its bottom strip and this
    // column's right strip close, so no merged rectangle spans over it.
    if (!CellIsDrawn(rect, m_scale)) {
        closeRowParts();
        closeColumnStrip(column);
        return;
    }

    // Cells of a row meet edge to edge: a fill of the same colour and the bottom strip go on
    // over the next cell.
    const bool goesOn = m_rowRight && *m_rowRight == rect.left();
    m_rowRight = rect.right();
    if (goesOn && m_rowFill && m_rowFillColor == layout.fill) {
        m_rowFill->right = rect.right();
    } else {
        if (m_rowFill)
            addFill(m_rowFill->rect(), m_rowFillColor);
        m_rowFill = Edges{rect.left(), rect.top(), rect.right(), rect.bottom()};
        m_rowFillColor = layout.fill;
    }
    const QRectF bottom = CellBottomBorder(rect, m_scale);
    // The bottom strip merges whatever the fill, since all borders share one colour.
    if (goesOn && m_bottomStrip) {
        m_bottomStrip->right = bottom.right();
    } else {
        if (m_bottomStrip)
            m_borders.push_back(m_bottomStrip->rect());
        m_bottomStrip = Edges{bottom.left(), bottom.top(), bottom.right(), bottom.bottom()};
    }

    // The right strips of a column go on down the rows.
    const QRectF right = CellRightBorder(rect, m_scale);
    std::optional<Edges> &strip = m_columnStrips[column];
    // A strip goes on only at the same left and right edges and where the last one ended, so rows
    // with a gap between them get separate strips.
    if (strip && strip->bottom == right.top() && strip->left == right.left() && strip->right == right.right()) {
        strip->bottom = right.bottom();
    } else {
        closeColumnStrip(column);
        strip = Edges{right.left(), right.top(), right.right(), right.bottom()};
    }

    if (!text.isEmpty())
        addText(rect, text, layout);
}

void PageCells::endRow()
{
    closeRowParts();
    m_column = 0;
}

void PageCells::closeRowParts()
{
    if (m_rowFill)
        addFill(m_rowFill->rect(), m_rowFillColor);
    if (m_bottomStrip)
        m_borders.push_back(m_bottomStrip->rect());
    m_rowRight.reset();
    m_rowFill.reset();
    m_bottomStrip.reset();
}

void PageCells::paint()
{
    endRow();
    for (std::size_t column = 0; column < m_columnStrips.size(); ++column)
        closeColumnStrip(column);

    m_painter.save();
    // With no pen, rectangles are filled exactly to their edges, and borders are drawn as filled
    // strips rather than stroked lines.
    m_painter.setPen(Qt::NoPen);
    for (const Fill &fill : m_fills) {
        m_painter.setBrush(fill.color);
        m_painter.drawRects(fill.rects.data(), static_cast<int>(fill.rects.size()));
    }
    if (!m_borders.empty()) {
        m_painter.setBrush(kCellBorderColor);
        m_painter.drawRects(m_borders.data(), static_cast<int>(m_borders.size()));
    }
    m_painter.restore();

    for (const TextRun &run : m_runs) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(run.font);
        glyphRun.setGlyphIndexes(run.glyphs);
        glyphRun.setPositions(run.positions);
        m_painter.setPen(run.color);
        // Run positions already hold page coordinates, because addText adds the box origin, so
        // each run is drawn from (0, 0).
        m_painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    }
    for (const ClippedText &text : m_clipped) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(text.glyphs.font);
        glyphRun.setGlyphIndexes(text.glyphs.glyphs);
        glyphRun.setPositions(text.glyphs.positions);
        m_painter.save();
        // Clipped glyph positions stay relative to the text box and are drawn from its top-left;
        // save and restore keep each clip from reaching later texts.
        m_painter.setClipRect(text.box, Qt::IntersectClip);
        m_painter.setPen(text.color);
        m_painter.drawGlyphRun(text.box.topLeft(), glyphRun);
        m_painter.restore();
    }
    for (const DrawnText &text : m_drawn)
        PaintCellText(m_painter, text.rect, text.text, text.layout, m_scale);

    // The column strips keep their count, but paint has already emptied every entry.
    m_fills.clear();
    m_borders.clear();
    m_runs.clear();
    m_clipped.clear();
    m_drawn.clear();
}

void PageCells::addFill(const QRectF &rect, const QColor &color)
{
    // A linear search by colour keeps one rectangle list per colour, in the order the colours
    // first appear, which is also the order they are drawn.
    for (Fill &fill : m_fills) {
        if (fill.color == color) {
            fill.rects.push_back(rect);
            return;
        }
    }
    m_fills.push_back({color, {rect}});
}

void PageCells::addText(const QRectF &rect, const QString &text, const CellLayout &layout)
{
    const QRectF box = CellTextRect(rect, m_scale);
    const CellGlyphs *glyphs = m_texts.glyphsFor(text, layout, m_scale, box.size());
    // A null result means no glyphs are given for this text, so it is kept whole for
    // PaintCellText.
    if (!glyphs) {
        m_drawn.push_back({rect, text, layout});
        return;
    }
    if (glyphs->clipped) {
        m_clipped.push_back({box, *glyphs, layout.textColor});
        return;
    }
    // Unclipped texts of one raw font and colour join one run, so each combination becomes a
    // single glyph run.
    auto run = std::find_if(m_runs.begin(), m_runs.end(), [&](const TextRun &candidate) {
        return candidate.color == layout.textColor && candidate.font == glyphs->font;
    });
    if (run == m_runs.end()) {
        m_runs.push_back({glyphs->font, layout.textColor, {}, {}});
        run = m_runs.end() - 1;
    }
    run->glyphs += glyphs->glyphs;
    const QPointF origin = box.topLeft();
    for (const QPointF &position : glyphs->positions)
        run->positions.push_back(origin + position);
}

void PageCells::closeColumnStrip(std::size_t column)
{
    std::optional<Edges> &strip = m_columnStrips[column];
    if (strip)
        m_borders.push_back(strip->rect());
    strip.reset();
}
