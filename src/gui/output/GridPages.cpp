#include "gui/output/GridPages.h"

#include "core/index/SnpGrid.h"
#include "gui/grid/CellLayout.h"
#include "gui/grid/Points.h"
#include "gui/output/PagePlans.h"
#include "gui/output/PageFlow.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The page of a device, in points, and how its points become the device's dots. The painter
// draws in dots without a transform, so that every font is set at its real size. The device
// paints from the page's corner in full-page mode and from the printable area's corner
// otherwise.
class PageDots
{
public:
    explicit PageDots(const QPagedPaintDevice &device)
        : m_pageSize(device.pageLayout().fullRect(QPageLayout::Point).size()),
          m_origin(device.pageLayout().paintRect(QPageLayout::Point).topLeft()),
          m_dotsPerPoint(DotsPerPoint(device.logicalDpiY()))
    {
    }

    const QSizeF &pageSize() const { return m_pageSize; }
    double dotsPerPoint() const { return m_dotsPerPoint; }
    QRectF toDots(const QRectF &points) const
    {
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
    return PageFlow(page.pageSize().width() - margins.left() - margins.right(),
                    page.pageSize().height() - margins.top() - margins.bottom(), picture.Width(),
                    picture.titleRowHeight, picture.rowHeight, picture.grid->RowCount());
}

QFont bandFont(const PageBand &band)
{
    QFont font;
    font.setFamilies(GridFontFamilies(band.fontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(band.fontSize);
    return font;
}

void paintBand(QPainter &painter, const QRectF &band, const PageBand &settings, const QString &text)
{
    painter.setPen(Qt::black);
    painter.setFont(bandFont(settings));
    painter.drawText(band, static_cast<int>(settings.alignment), text);
}

void paintBands(QPainter &painter, const PageDots &page, const PageSettings &settings, const QString &header,
                int pageNumber)
{
    const QSizeF size = page.pageSize();
    const QMarginsF &top = settings.header.margins;
    const QRectF headerBand(top.left(), top.top(), size.width() - top.left() - top.right(),
                            settings.header.height);
    paintBand(painter, page.toDots(headerBand), settings.header, header);

    const QMarginsF &bottom = settings.pageNumber.margins;
    const double numberHeight = settings.pageNumber.height;
    const QRectF numberBand(bottom.left(), size.height() - bottom.bottom() - numberHeight,
                            size.width() - bottom.left() - bottom.right(), numberHeight);
    QString number = settings.pageNumberFormat;
    number.replace(QLatin1String("%d"), QString::number(pageNumber));
    paintBand(painter, page.toDots(numberBand), settings.pageNumber, number);
}

PagePlan planPage(CellTexts &texts, const PageDots &page, const PageSettings &settings, const GridPicture &picture,
                  const PageFlow &flow, int pageIndex)
{
    const double dotsPerUnit = flow.Scale() * page.dotsPerPoint();
    PagePlanner planner(texts, dotsPerUnit);
    const QRectF area = page.toDots(QRectF(settings.margins.left(), settings.margins.top(), 0, 0));
    double y = area.top();
    for (int row = flow.FirstRow(pageIndex); row < flow.EndRow(pageIndex); ++row) {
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
    return planner.take();
}

} // namespace

GridPages::GridPages(GridPicture picture, PageSettings settings, QString header)
    : m_picture(std::move(picture)), m_settings(std::move(settings)), m_header(std::move(header))
{
}

int GridPages::PageCount(const QPagedPaintDevice &device) const
{
    return flowOn(PageDots(device), m_settings, m_picture).PageCount();
}

GridPages::Outcome GridPages::Paint(QPagedPaintDevice &device, const PageProgress &progress) const
{
    const PageDots page(device);
    const PageFlow flow = flowOn(page, m_settings, m_picture);
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::Failed;
    PlanPainter cells(painter, flow.Scale() * page.dotsPerPoint());
    PagePlans plans(flow.PageCount(), device.logicalDpiY(), [&](int index, CellTexts &texts) {
        return planPage(texts, page, m_settings, m_picture, flow, index);
    });
    for (int index = 0; index < flow.PageCount(); ++index) {
        if (index > 0 && !device.newPage()) {
            painter.end();
            return Outcome::Failed;
        }
        paintBands(painter, page, m_settings, m_header, index + 1);
        cells.paint(plans.take(index));
        if (progress && !progress(index + 1, flow.PageCount())) {
            painter.end();
            return Outcome::Cancelled;
        }
    }
    return painter.end() ? Outcome::Done : Outcome::Failed;
}
