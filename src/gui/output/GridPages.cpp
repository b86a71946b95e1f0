/*
 * Turns a GridPicture into a PDF of pages. PageDots converts the layout's points into dots
 * measured from the paint area's corner. flowOn splits the rows over pages sized by the settings'
 * margins. planPage fills one PagePlanner per page, first with the header and page-number bands
 * and then with every cell of that page's rows. Write has the plans made, adds them to the
 * PdfWriter in page order, reports progress, and finishes the file with the shared faces.
 */
#include "gui/output/GridPages.h"

#include "core/index/SnpGrid.h"
#include "gui/grid/CellLayout.h"
#include "gui/grid/Points.h"
#include "gui/output/PagePlans.h"
#include "gui/output/PageFlow.h"
#include "gui/output/PdfFaces.h"
#include "gui/output/PdfWriter.h"

#include <QPageLayout>

namespace {

// The page of a layout, in points, and how its points become dots. The pages are drawn in dots
// from the paint area's corner, so that every font is set at its real size on the resolution.
class PageDots
{
public:
    PageDots(const QPageLayout &layout, int dotsPerInch)
        : m_pageSize(layout.fullRect(QPageLayout::Point).size()),
          m_origin(layout.paintRect(QPageLayout::Point).topLeft()), m_dotsPerPoint(DotsPerPoint(dotsPerInch))
    {
    }

    const QSizeF &pageSize() const { return m_pageSize; }
    double dotsPerPoint() const { return m_dotsPerPoint; }
    double pageHeight() const { return m_pageSize.height(); }
    QPointF origin() const { return m_origin; }
    QRectF toDots(const QRectF &points) const
    {
        // For example, at 144 dpi (2 dots a point) with the paint area at (36, 36), the point (72,
        // 36) becomes dot (72, 0). Points in the margin above or left of the paint area give
        // negative dots.
        return {(points.topLeft() - m_origin) * m_dotsPerPoint, points.size() * m_dotsPerPoint};
    }

private:
    QSizeF m_pageSize;
    QPointF m_origin;
    double m_dotsPerPoint;
};

PageFlow flowOn(const PageDots &page, const PageSettings &settings, const GridPicture &picture)
{
    const QMarginsF &margins = settings.margins;
    // The flow gets the area inside the settings' margins in points, and the grid's width and row
    // heights in grid units.
    return PageFlow(page.pageSize().width() - margins.left() - margins.right(),
                    page.pageSize().height() - margins.top() - margins.bottom(), picture.Width(),
                    picture.titleRowHeight, picture.rowHeight, picture.grid->RowCount());
}

QFont bandFont(const PageBand &band)
{
    QFont font;
    font.setFamilies(GridFontFamilies(band.fontFamily));
    font.setStyleHint(QFont::SansSerif);
    // The band's size is already in points, unlike a cell's font, which is converted from grid
    // units.
    font.setPointSizeF(band.fontSize);
    return font;
}

void planBands(PagePlanner &planner, const PageDots &page, const PageSettings &settings, const QString &header,
               int pageNumber)
{
    const QSizeF size = page.pageSize();
    const QMarginsF &top = settings.header.margins;
    const QRectF headerBand(top.left(), top.top(), size.width() - top.left() - top.right(),
                            settings.header.height);
    planner.addBand(page.toDots(headerBand), header, bandFont(settings.header), settings.header.alignment,
                    PagePlanner::Band::SameOnEveryPage);

    const QMarginsF &bottom = settings.pageNumber.margins;
    const double numberHeight = settings.pageNumber.height;
    const QRectF numberBand(bottom.left(), size.height() - bottom.bottom() - numberHeight,
                            size.width() - bottom.left() - bottom.right(), numberHeight);
    // Every "%d" becomes the page number, so "Page %d" on the third page gives "Page 3".
    QString number = settings.pageNumberFormat;
    number.replace(QLatin1String("%d"), QString::number(pageNumber));
    planner.addBand(page.toDots(numberBand), number, bandFont(settings.pageNumber), settings.pageNumber.alignment,
                    PagePlanner::Band::OfThisPage);
}

PagePlan planPage(CellTexts &texts, const PageDots &page, const PageSettings &settings, const QString &header,
                  const GridPicture &picture, const PageFlow &flow, int pageIndex)
{
    // Scale turns grid units into points and dotsPerPoint turns points into dots, so their product
    // sizes every cell in dots.
    const double dotsPerUnit = flow.Scale() * page.dotsPerPoint();
    PagePlanner planner(texts, dotsPerUnit);
    planBands(planner, page, settings, header, pageIndex + 1);
    const QRectF area = page.toDots(QRectF(settings.margins.left(), settings.margins.top(), 0, 0));
    double y = area.top();
    for (int row = flow.FirstRow(pageIndex); row < flow.EndRow(pageIndex); ++row) {
        // Row 0 is the title row, with its own height.
        const double height = (row == 0 ? picture.titleRowHeight : picture.rowHeight) * dotsPerUnit;
        double x = area.left();
        for (int column = 0; column < kSnpColumnCount; ++column) {
            const double width = picture.columnWidths[column] * dotsPerUnit;
            planner.addCell(QRectF(x, y, width, height), picture.grid->Cells(column, row),
                            picture.layoutOf(column, row));
            x += width;
        }
        planner.endRow();
        y += height;
    }
    return planner.take(1 / page.dotsPerPoint(), page.pageHeight(), page.origin());
}

} // namespace

GridPages::GridPages(GridPicture picture, PageSettings settings, QString header)
    : m_picture(std::move(picture)), m_settings(std::move(settings)), m_header(std::move(header))
{
}

GridPages::Outcome GridPages::Write(QIODevice &device, const QPageLayout &layout, int dotsPerInch,
                                    const QString &title, const PageProgress &progress) const
{
    const PageDots page(layout, dotsPerInch);
    const PageFlow flow = flowOn(page, m_settings, m_picture);
    PdfFaces faces;
    PdfWriter writer(device, page.pageSize(), title);
    // The lambda holds page, flow and the members by reference, so plans is declared after them
    // and is destroyed first. faces is declared before writer and plans for the same reason.
    PagePlans plans(flow.PageCount(), dotsPerInch, faces, [&](int index, CellTexts &texts) {
        return planPage(texts, page, m_settings, m_header, m_picture, flow, index);
    });
    for (int index = 0; index < flow.PageCount(); ++index) {
        if (!writer.addPage(plans.take(index)))
            return Outcome::Failed;
        // progress hears of each finished page as (done, total), and an empty progress is skipped.
        // Returning false stops at once, before writer.finish runs.
        if (progress && !progress(index + 1, flow.PageCount()))
            return Outcome::Cancelled;
    }
    return writer.finish(faces) ? Outcome::Done : Outcome::Failed;
}
