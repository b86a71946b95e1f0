/*
 * Turns a page's cells and bands into PDF content-stream bytes. PagePlanner merges fills and
 * border strips as cells arrive and groups glyphs into text objects. For each face, it records the
 * glyphs the page shows and their characters. take writes the transform, fills, borders and
 * repeating bands into one stream and the page's own texts into another, deflates both and resets
 * the planner. The helpers at the top write numbers, colours, rectangles, fonts and glyph strings
 * as operators, all from integers, so no exponent form ever appears.
 */
#include "gui/output/PagePlan.h"

#include "gui/grid/CellPainter.h"
#include "gui/output/PdfFaces.h"
#include "gui/output/PdfWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// A number with at most `decimals` digits after the point, trailing zeros left out.
void appendNumber(QByteArray &out, qint64 scaled, int decimals)
{
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    // unit is ten to the power of decimals: 12345 with 2 decimals splits into whole 123 and
    // fraction 45, giving 123.45, while 12300 gives 123.
    qint64 unit = 1;
    for (int digit = 0; digit < decimals; ++digit)
        unit *= 10;
    char digits[24];
    int length = 0;
    qint64 whole = scaled / unit;
    // Whole digits are collected lowest first and written in reverse; do-while writes a single 0
    // for zero.
    do {
        digits[length++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (length > 0)
        out += digits[--length];
    qint64 fraction = scaled % unit;
    if (fraction == 0)
        return;
    out += '.';
    // Fraction digits go from the highest down and stop once the rest is zero, which drops
    // trailing zeros: 1050 with 4 decimals gives 0.105, and 5 with 2 gives 0.05.
    while (fraction > 0) {
        unit /= 10;
        out += char('0' + fraction / unit);
        fraction %= unit;
    }
}

// Lengths in dots to a hundredth.
void appendDots(QByteArray &out, double dots)
{
    // For example, 12.3 dots becomes 1230, written as 12.3.
    appendNumber(out, std::llround(dots * 100), 2);
}

// Glyphs are placed on 64ths of a dot, as Qt's text layout and its painters place them; their
// positions are written exactly.
constexpr int kPositionSteps = 64;

void appendPosition(QByteArray &out, qint64 steps)
{
    // One 64th is exactly 0.015625, so steps times 15625 with six decimals is exact: 3 steps gives
    // 46875, written as 0.046875.
    appendNumber(out, steps * 15625, 6);
}

void appendColor(QByteArray &out, const QColor &color)
{
    for (const int component : {color.red(), color.green(), color.blue()}) {
        // Each 0 to 255 component becomes a fraction to four decimals: 255 gives 1, and 128 gives
        // 5019.6, which rounds to 5020, written as 0.502.
        appendNumber(out, std::lround(component * 10000 / 255.0), 4);
        out += ' ';
    }
    out += "rg\n";
}

void appendRect(QByteArray &out, const QRectF &rect)
{
    // The rectangle is written as x, y, width and height before re; under the flipped transform
    // from take these are dots from the top-left.
    appendDots(out, rect.x());
    out += ' ';
    appendDots(out, rect.y());
    out += ' ';
    appendDots(out, rect.width());
    out += ' ';
    appendDots(out, rect.height());
    out += " re\n";
}

void appendRects(QByteArray &out, const std::vector<QRectF> &rects)
{
    for (const QRectF &rect : rects)
        appendRect(out, rect);
    // All rectangles of the list form one path, filled once by f.
    out += "f\n";
}

// A glyph's code in a literal string: the bytes a string gives a meaning to are escaped, and
// a carriage return, which a reader would take as a line feed.
void appendGlyph(QByteArray &out, const PdfFace &face, quint32 glyph)
{
    char bytes[2];
    // The face gives the bytes of the glyph's code, and only the count it returns is written.
    const int length = face.code(glyph, bytes);
    for (int index = 0; index < length; ++index) {
        const char byte = bytes[index];
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            out += '\\';
            out += byte;
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += byte;
        }
    }
}

void setFont(QByteArray &out, const PdfFace *face, double pixelSize)
{
    // A font is named /F with the face's index, and its size is written in dots.
    out += "/F";
    out += QByteArray::number(face->index());
    out += ' ';
    appendDots(out, pixelSize);
    out += " Tf\n";
}

} // namespace

PagePlanner::PagePlanner(CellTexts &texts, double scale) : m_texts(texts), m_scale(scale) {}

void PagePlanner::addCell(const QRectF &rect, const QString &text, const CellLayout &layout)
{
    // As in PageCells, the column is counted per call, so cells must come left to right with
    // endRow after each row.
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
            m_borders.push_back(m_bottomStrip->rect());
        m_bottomStrip = Edges{bottom.left(), bottom.top(), bottom.right(), bottom.bottom()};
    }

    // The right strips of a column go on down the rows.
    const QRectF right = CellRightBorder(rect, m_scale);
    std::optional<Edges> &strip = m_columnStrips[column];
    // The column's strip goes on only at the same left and right edges and straight below the last
    // one.
    if (strip && strip->bottom == right.top() && strip->left == right.left() && strip->right == right.right()) {
        strip->bottom = right.bottom();
    } else {
        closeColumnStrip(column);
        strip = Edges{right.left(), right.top(), right.right(), right.bottom()};
    }

    if (!text.isEmpty()) {
        const QRectF box = CellTextRect(rect, m_scale);
        // A text for which no glyphs are given adds nothing to the page beyond its fill and
        // borders.
        if (const CellGlyphs *glyphs = m_texts.glyphsFor(text, layout, m_scale, box.size()))
            addText(m_textObjects, box, *glyphs, layout.textColor);
    }
}

void PagePlanner::endRow()
{
    closeRowParts();
    m_column = 0;
}

void PagePlanner::addBand(const QRectF &box, const QString &text, const QFont &font, Qt::Alignment alignment,
                          Band band)
{
    // Bands that repeat go into the shared objects, and so into the first stream; a page's own
    // bands go with its cell texts.
    if (const CellGlyphs *glyphs = m_texts.glyphsFor(text, font, alignment, box.size()))
        addText(band == Band::SameOnEveryPage ? m_sharedTextObjects : m_textObjects, box, *glyphs, Qt::black);
}

PagePlan PagePlanner::take(double pointsPerDot, double pageHeight, const QPointF &origin)
{
    // Open row pieces and column strips are closed first so that they reach the lists written
    // below.
    endRow();
    for (std::size_t column = 0; column < m_columnStrips.size(); ++column)
        closeColumnStrip(column);

    QByteArray shared;
    shared.reserve(1 << 13);
    // The cm matrix maps dots to points and flips y, so y grows downwards from the origin: a
    // pointsPerDot of 0.24 is written as 0.24 and -0.24.
    appendNumber(shared, std::llround(pointsPerDot * 1e8), 8);
    shared += " 0 0 ";
    appendNumber(shared, -std::llround(pointsPerDot * 1e8), 8);
    shared += ' ';
    appendNumber(shared, std::llround(origin.x() * 1e4), 4);
    shared += ' ';
    // PDF space starts at the page's bottom, so the y offset is the page height less the origin's
    // y.
    appendNumber(shared, std::llround((pageHeight - origin.y()) * 1e4), 4);
    shared += " cm\n";
    for (const Fill &fill : m_fills) {
        appendColor(shared, fill.color);
        appendRects(shared, fill.rects);
    }
    if (!m_borders.empty()) {
        appendColor(shared, kCellBorderColor);
        appendRects(shared, m_borders);
    }
    appendTextObjects(shared, m_sharedTextObjects);
    QByteArray content;
    content.reserve(1 << 16);
    appendTextObjects(content, m_textObjects);

    // The faces are moved into the plan, and the clears below leave every list empty, the column
    // strips included, for the next page.
    PagePlan plan{Deflated(shared), Deflated(content), std::move(m_faces)};
    m_fills.clear();
    m_borders.clear();
    m_sharedTextObjects.clear();
    m_textObjects.clear();
    m_faces.clear();
    m_columnStrips.clear();
    return plan;
}

void PagePlanner::appendTextObjects(QByteArray &out, const std::vector<TextObject> &objects)
{
    for (const TextObject &object : objects) {
        // A clipped object sits between q and Q with its rectangle as the clip (W n), so the clip
        // ends with the object.
        if (object.clip) {
            out += "q ";
            appendRect(out, *object.clip);
            out += "W n\n";
        }
        out += "BT\n";
        // Face, size and colour are set at each object's start, because text state outlasts ET and
        // an earlier object may have switched fonts part-way.
        setFont(out, object.face, object.pixelSize);
        appendColor(out, object.color);
        out += object.operators;
        out += object.clip ? "ET Q\n" : "ET\n";
    }
}

void PagePlanner::closeRowParts()
{
    if (m_rowFill)
        addFill(m_rowFill->rect(), m_rowFillColor);
    if (m_bottomStrip)
        m_borders.push_back(m_bottomStrip->rect());
    m_rowRight.reset();
    m_rowFill.reset();
    m_bottomStrip.reset();
}

void PagePlanner::closeColumnStrip(std::size_t column)
{
    std::optional<Edges> &strip = m_columnStrips[column];
    if (strip)
        m_borders.push_back(strip->rect());
    strip.reset();
}

void PagePlanner::addFill(const QRectF &rect, const QColor &color)
{
    for (Fill &fill : m_fills) {
        if (fill.color == color) {
            fill.rects.push_back(rect);
            return;
        }
    }
    m_fills.push_back({color, {rect}});
}

void PagePlanner::addText(std::vector<TextObject> &objects, const QRectF &box, const CellGlyphs &glyphs,
                          const QColor &color)
{
    // glyphs.runs must hold at least one run, since the first run names the object's face and
    // size.
    const CellGlyphs::Run &firstRun = glyphs.runs.front();
    // A clipped text has a text object of its own inside its clip, and so has a text of several
    // fonts, so that its runs stay together and readers take its words whole.
    const bool ownObject = glyphs.clipped || std::any_of(glyphs.runs.begin(), glyphs.runs.end(), [&](const auto &run) {
                               return run.face != firstRun.face || run.pixelSize != firstRun.pixelSize;
                           });
    const auto sameObject = [&](const TextObject &object) {
        return !object.ownCell && object.face == firstRun.face && object.pixelSize == firstRun.pixelSize
               && object.color == color;
    };
    // A shared object is reused only when it is not a cell's own and has the same face, size and
    // colour, so like texts across the page join one object.
    auto object = ownObject ? objects.end() : std::find_if(objects.begin(), objects.end(), sameObject);
    if (object == objects.end()) {
        TextObject added;
        added.face = firstRun.face;
        added.pixelSize = firstRun.pixelSize;
        added.lineFace = firstRun.face;
        added.lineSize = firstRun.pixelSize;
        added.color = color;
        added.ownCell = ownObject;
        // Only clipped texts get a clip; texts of several fonts get an object of their own without
        // one.
        if (glyphs.clipped)
            added.clip = box;
        objects.push_back(std::move(added));
        object = objects.end() - 1;
    }
    for (const CellGlyphs::Run &run : glyphs.runs) {
        // Tf is written only when the run's face or size differs from the one in force in this
        // object, which lineFace and lineSize track.
        if (run.face != object->lineFace || run.pixelSize != object->lineSize)
            setFont(object->operators, run.face, run.pixelSize);
        object->lineFace = run.face;
        object->lineSize = run.pixelSize;
        // Glyphs that leave the line's baseline (marks set above or below) start a line of
        // their own.
        qsizetype first = 0;
        // A run splits into lines at each change of baseline: glyphs at y 10, 10, 7 and 10 give
        // lines [0,2), [2,3) and [3,4).
        for (qsizetype index = 1; index <= run.glyphs.size(); ++index) {
            if (index == run.glyphs.size() || run.positions[index].y() != run.positions[first].y()) {
                addLine(*object, run, box.topLeft(), first, index);
                first = index;
            }
        }
        // The page's face glyphs are recorded together with the characters they show.
        markGlyphs(run);
    }
}

// The line's start as a move from the start of the line before, its glyphs as one string,
// each glyph after the first moved from where the one before it ends to where the layout put
// it, in thousandths of the font size, as the widths of the file give the glyphs' advances.
void PagePlanner::addLine(TextObject &object, const CellGlyphs::Run &run, const QPointF &origin, qsizetype first,
                          qsizetype end)
{
    QByteArray &out = object.operators;
    const QPointF start = origin + run.positions[first];
    // Line starts are rounded once to whole 64ths, so the moves between lines are exact
    // differences that do not drift.
    const qint64 x = std::llround(start.x() * kPositionSteps);
    const qint64 y = std::llround(start.y() * kPositionSteps);
    // The first line sets the text matrix with y flipped back, since the page transform already
    // flips it, so glyphs stand upright; later lines move by Td from the line before, with y
    // negated for the same reason.
    if (!object.started) {
        out += "1 0 0 -1 ";
        appendPosition(out, x);
        out += ' ';
        appendPosition(out, y);
        out += " Tm\n";
        object.started = true;
    } else {
        appendPosition(out, x - object.lineX);
        out += ' ';
        appendPosition(out, object.lineY - y);
        out += " Td\n";
    }
    object.lineX = x;
    object.lineY = y;

    const double size = run.pixelSize;
    // pen follows where a reader places the next glyph, advancing by the previous glyph's width; a
    // gap to the wanted spot is written as a TJ shift. With size 10, pen 12.0 and wanted 11.5, the
    // shift is 50, which brings pen back to 11.5.
    double pen = double(x) / kPositionSteps;
    out += "[(";
    for (qsizetype index = first; index < end; ++index) {
        const quint32 glyph = run.glyphs[index];
        if (index > first) {
            pen += run.face->advance(run.glyphs[index - 1]) * size / 1000;
            const double wanted = origin.x() + run.positions[index].x();
            const long shift = std::lround((pen - wanted) * 1000 / size);
            if (shift != 0) {
                out += ") ";
                appendNumber(out, shift, 0);
                out += " (";
                pen -= shift * size / 1000;
            }
        }
        appendGlyph(out, *run.face, glyph);
    }
    out += ")]TJ\n";
}

void PagePlanner::markGlyphs(const CellGlyphs::Run &run)
{
    // Each face gets one entry, created with a kUnused slot for every glyph of the face.
    auto faceGlyphs = std::find_if(m_faces.begin(), m_faces.end(),
                                   [&run](const PagePlan::FaceGlyphs &used) { return used.face == run.face; });
    if (faceGlyphs == m_faces.end()) {
        m_faces.push_back({run.face, std::vector<char32_t>(run.face->glyphCount(), PagePlan::kUnused)});
        faceGlyphs = m_faces.end() - 1;
    }
    std::vector<char32_t> &characters = faceGlyphs->characters;
    for (qsizetype index = 0; index < run.glyphs.size(); ++index) {
        const quint32 glyph = run.glyphs[index];
        // A glyph is filled in while unused or still without a character (0), so a later run that
        // knows its character can supply it; glyph numbers past the face's count are skipped.
        if (glyph < characters.size() && (characters[glyph] == PagePlan::kUnused || characters[glyph] == 0))
            characters[glyph] = run.characters[index];
    }
}
