#pragma once

#include "gui/grid/CellLayout.h"
#include "gui/output/CellTexts.h"

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class PdfFace;

// A page as its PDF file holds it: its content in two deflated streams, drawn in the device's
// dots from the page's top-left corner, and the glyphs it shows of each face. The first part
// (the drawing's scale, the fills, the borders and the bands that repeat) is the same on every
// full page of a grid, so pages can share it; the second draws the page's own texts.
struct PagePlan
{
    struct FaceGlyphs
    {
        const PdfFace *face = nullptr;
        // By glyph: the character it shows (0 for none), kUnused for a glyph the page lacks.
        std::vector<char32_t> characters;
    };
    static constexpr char32_t kUnused = 0xFFFFFFFF;

    QByteArray sharedPart;
    QByteArray content;
    std::vector<FaceGlyphs> faces;
};

// Builds a page cell by cell, row by row, in as few operators as a PDF file can hold it: the
// fills of one colour as one path, neighbouring cells of a row that share a fill as one
// rectangle; the borders as one path, a strip down each column and one along each row; the
// texts of one face, size and colour in one text object, a string of glyphs a line. Drawn
// fills first, then borders, then texts, the page looks as if PaintCell had drawn each cell,
// since no cell draws into another. Each distinct text is shaped once by the CellTexts given.
class PagePlanner
{
public:
    // scale as for PaintCell.
    PagePlanner(CellTexts &texts, double scale);

    // Adds the next cell of the current row, from the left.
    void addCell(const QRectF &rect, const QString &text, const CellLayout &layout);
    // Ends the current row; the next row lies below it.
    void endRow();
    enum class Band
    {
        SameOnEveryPage,
        OfThisPage,
    };
    // A text on one line in a box of its own, in black.
    void addBand(const QRectF &box, const QString &text, const QFont &font, Qt::Alignment alignment, Band band);
    // The page drawn so far, its dots taken to points on a page of this height, from the origin
    // in points; the planner starts afresh.
    PagePlan take(double pointsPerDot, double pageHeight, const QPointF &origin);

private:
    // A rectangle by its edges, which grows edge to edge without rounding.
    struct Edges
    {
        double left, top, right, bottom;
        QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
    };
    struct Fill
    {
        QColor color;
        std::vector<QRectF> rects;
    };
    // The lines of one colour and, but for a cell of its own, of one face and size, in text
    // space, where each line starts relative to the start of the one before (in hundredths of
    // a dot).
    struct TextObject
    {
        const PdfFace *face = nullptr;
        double pixelSize = 0;
        QColor color;
        bool ownCell = false;
        std::optional<QRectF> clip;
        QByteArray operators;
        const PdfFace *lineFace = face;
        double lineSize = pixelSize;
        bool started = false;
        qint64 lineX = 0;
        qint64 lineY = 0;
    };

    void closeRowParts();
    void closeColumnStrip(std::size_t column);
    void addFill(const QRectF &rect, const QColor &color);
    void addText(std::vector<TextObject> &objects, const QRectF &box, const CellGlyphs &glyphs, const QColor &color);
    void addLine(TextObject &object, const CellGlyphs::Run &run, const QPointF &origin, qsizetype first,
                 qsizetype end);
    void markGlyphs(const CellGlyphs::Run &run);
    static void appendTextObjects(QByteArray &out, const std::vector<TextObject> &objects);

    CellTexts &m_texts;
    double m_scale;
    std::vector<Fill> m_fills;
    std::vector<QRectF> m_borders;
    std::vector<TextObject> m_sharedTextObjects;
    std::vector<TextObject> m_textObjects;
    std::vector<PagePlan::FaceGlyphs> m_faces;

    // The current row: its next column, the right edge of its last drawn cell, its open fill
    // and bottom strip; the open strip of each column.
    std::size_t m_column = 0;
    std::optional<double> m_rowRight;
    std::optional<Edges> m_rowFill;
    QColor m_rowFillColor;
    std::optional<Edges> m_bottomStrip;
    std::vector<std::optional<Edges>> m_columnStrips;
};
