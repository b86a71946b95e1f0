#include "gui/output/PagePlan.h"

#include "gui/grid/CellPainter.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace {

FaceKey faceKeyOf(const QRawFont &font)
{
    return {font.familyName(), font.styleName(), font.pixelSize()};
}

} // namespace

size_t qHash(const FaceKey &key, size_t seed)
{
    return qHashMulti(seed, key.family, key.style, key.pixelSize);
}

PagePlanner::PagePlanner(CellTexts &texts, double scale) : m_texts(texts), m_scale(scale) {}

void PagePlanner::addCell(const QRectF &rect, const QString &text, const CellLayout &layout)
{
    const std::size_t column = m_column++;
    if (m_columnStrips.size() <= column)
        m_columnStrips.resize(column + 1);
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
    if (goesOn && m_bottomStrip) {
        m_bottomStrip->right = bottom.right();
    } else {
        if (m_bottomStrip)
            m_plan.borders.push_back(m_bottomStrip->rect());
        m_bottomStrip = Edges{bottom.left(), bottom.top(), bottom.right(), bottom.bottom()};
    }

    // The right strips of a column go on down the rows.
    const QRectF right = CellRightBorder(rect, m_scale);
    std::optional<Edges> &strip = m_columnStrips[column];
    if (strip && strip->bottom == right.top() && strip->left == right.left() && strip->right == right.right()) {
        strip->bottom = right.bottom();
    } else {
        closeColumnStrip(column);
        strip = Edges{right.left(), right.top(), right.right(), right.bottom()};
    }

    if (!text.isEmpty())
        addText(rect, text, layout);
}

void PagePlanner::endRow()
{
    closeRowParts();
    m_column = 0;
}

PagePlan PagePlanner::take()
{
    endRow();
    for (std::size_t column = 0; column < m_columnStrips.size(); ++column)
        closeColumnStrip(column);
    return std::exchange(m_plan, {});
}

void PagePlanner::closeRowParts()
{
    if (m_rowFill)
        addFill(m_rowFill->rect(), m_rowFillColor);
    if (m_bottomStrip)
        m_plan.borders.push_back(m_bottomStrip->rect());
    m_rowRight.reset();
    m_rowFill.reset();
    m_bottomStrip.reset();
}

void PagePlanner::closeColumnStrip(std::size_t column)
{
    std::optional<Edges> &strip = m_columnStrips[column];
    if (strip)
        m_plan.borders.push_back(strip->rect());
    strip.reset();
}

void PagePlanner::addFill(const QRectF &rect, const QColor &color)
{
    for (PagePlan::Fill &fill : m_plan.fills) {
        if (fill.color == color) {
            fill.rects.push_back(rect);
            return;
        }
    }
    m_plan.fills.push_back({color, {rect}});
}

void PagePlanner::addText(const QRectF &rect, const QString &text, const CellLayout &layout)
{
    const QRectF box = CellTextRect(rect, m_scale);
    const CellGlyphs *glyphs = m_texts.glyphsFor(text, layout, m_scale, box.size());
    if (!glyphs) {
        m_plan.drawnTexts.push_back({rect, text, layout});
        return;
    }
    const FaceKey face = faceKeyOf(glyphs->font);
    std::vector<PagePlan::Run> &runs = m_plan.runs;
    auto run = glyphs->clipped ? runs.end() : std::find_if(runs.begin(), runs.end(), [&](const PagePlan::Run &candidate) {
        return !candidate.clip && candidate.color == layout.textColor && candidate.face == face;
    });
    if (run == runs.end()) {
        runs.push_back({face, layout.textColor, {}, {}, std::nullopt, text, layout, box.size()});
        run = runs.end() - 1;
        if (glyphs->clipped)
            run->clip = box;
    }
    run->glyphs += glyphs->glyphs;
    const QPointF origin = box.topLeft();
    for (const QPointF &position : glyphs->positions)
        run->positions.push_back(origin + position);
}

PlanPainter::PlanPainter(QPainter &painter, double scale)
    : m_painter(painter), m_scale(scale), m_texts(painter.device()->logicalDpiY())
{
}

void PlanPainter::paint(const PagePlan &plan)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    for (const PagePlan::Fill &fill : plan.fills) {
        m_painter.setBrush(fill.color);
        m_painter.drawRects(fill.rects.data(), static_cast<int>(fill.rects.size()));
    }
    if (!plan.borders.empty()) {
        m_painter.setBrush(kCellBorderColor);
        m_painter.drawRects(plan.borders.data(), static_cast<int>(plan.borders.size()));
    }
    m_painter.restore();

    for (const PagePlan::Run &run : plan.runs) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(faceOf(run));
        glyphRun.setGlyphIndexes(run.glyphs);
        glyphRun.setPositions(run.positions);
        if (run.clip) {
            m_painter.save();
            m_painter.setClipRect(*run.clip, Qt::IntersectClip);
        }
        m_painter.setPen(run.color);
        m_painter.drawGlyphRun(QPointF(0, 0), glyphRun);
        if (run.clip)
            m_painter.restore();
    }
    for (const PagePlan::Cell &cell : plan.drawnTexts)
        PaintCellText(m_painter, cell.rect, cell.text, cell.layout, m_scale);
}

// The face a run names, as this thread's fonts hold it: the run's sample cell laid out here
// comes out in the same face, since every thread asks the same font database the same.
QRawFont PlanPainter::faceOf(const PagePlan::Run &run)
{
    auto found = m_faces.constFind(run.face);
    if (found != m_faces.constEnd())
        return *found;
    const CellGlyphs *glyphs = m_texts.glyphsFor(run.sampleText, run.sampleLayout, m_scale, run.sampleBox);
    const QRawFont font = glyphs ? glyphs->font : QRawFont();
    m_faces.insert(run.face, font);
    return font;
}
