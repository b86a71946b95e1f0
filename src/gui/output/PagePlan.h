#pragma once

#include "gui/grid/CellLayout.h"
#include "gui/output/CellTexts.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// A face as a glyph run names it, the same in every thread.
struct FaceKey
{
    QString family;
    QString style;
    double pixelSize = 0;
    bool operator==(const FaceKey &other) const
    {
        return family == other.family && style == other.style && pixelSize == other.pixelSize;
    }
};
size_t qHash(const FaceKey &key, size_t seed = 0);

// The cells of a page as few paths as a PDF file can hold them, worked out apart from the
// painter: the fills of one colour as one path, neighbouring cells of a row that share a fill
// as one rectangle; the borders as one path, a strip down each column and one along each row;
// the texts of one face and colour as one run of glyphs. Drawn fills first, then borders, then
// texts, the page looks as if PaintCell had drawn each cell, since no cell draws into another.
struct PagePlan
{
    struct Fill
    {
        QColor color;
        std::vector<QRectF> rects;
    };
    struct Run
    {
        FaceKey face;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        // A text clipped to its box, as drawText clips a text that leaves its box.
        std::optional<QRectF> clip;
        // One cell the run holds, from which the painter's thread finds the face itself.
        QString sampleText;
        CellLayout sampleLayout;
        QSizeF sampleBox;
    };
    struct Cell
    {
        QRectF rect;
        QString text;
        CellLayout layout;
    };

    std::vector<Fill> fills;
    std::vector<QRectF> borders;
    std::vector<Run> runs;
    // Texts of more than one line or face, drawn by drawText as PaintCell draws them.
    std::vector<Cell> drawnTexts;
};

// Builds the plan of a page cell by cell, row by row, with each distinct text shaped once by
// the CellTexts it is given.
class PagePlanner
{
public:
    // scale as for PaintCell.
    PagePlanner(CellTexts &texts, double scale);

    // Adds the next cell of the current row, from the left.
    void addCell(const QRectF &rect, const QString &text, const CellLayout &layout);
    // Ends the current row; the next row lies below it.
    void endRow();
    // The plan of the cells added so far; the planner starts afresh.
    PagePlan take();

private:
    // A rectangle by its edges, which grows edge to edge without rounding.
    struct Edges
    {
        double left, top, right, bottom;
        QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
    };

    void closeRowParts();
    void closeColumnStrip(std::size_t column);
    void addFill(const QRectF &rect, const QColor &color);
    void addText(const QRectF &rect, const QString &text, const CellLayout &layout);

    CellTexts &m_texts;
    double m_scale;
    PagePlan m_plan;

    // The current row: its next column, the right edge of its last drawn cell, its open fill
    // and bottom strip; the open strip of each column.
    std::size_t m_column = 0;
    std::optional<double> m_rowRight;
    std::optional<Edges> m_rowFill;
    QColor m_rowFillColor;
    std::optional<Edges> m_bottomStrip;
    std::vector<std::optional<Edges>> m_columnStrips;
};

// Draws page plans with the faces of the painter's own thread.
class PlanPainter
{
public:
    PlanPainter(QPainter &painter, double scale);

    void paint(const PagePlan &plan);

private:
    QRawFont faceOf(const PagePlan::Run &run);

    QPainter &m_painter;
    double m_scale;
    CellTexts m_texts;
    QHash<FaceKey, QRawFont> m_faces;
};
