#pragma once

#include "gui/grid/GridPicture.h"
#include "gui/output/PageSettings.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

// Called after each finished page with the number of pages done so far and the page count;
// returning false stops the output after that page.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// How a print or an export ended when it did not fail (failures are thrown as KelvError).
enum class OutputOutcome { Done, Cancelled };

// One page layout and painter for printing and the PDF file. Every row of the grid, from the
// title row to the last data row, in its six columns, scaled to span the grid area of the
// page and flowing from page to page (see PageFlow); on every page the header band and the
// page-number band. Each cell is drawn with its layout from the picture, as on screen.
//
// Pages are laid out on every core a few pages ahead of the painter and painted one after the
// other straight onto the device, so memory stays flat however many rows the grid holds.
class GridPages
{
public:
    enum class Outcome { Done, Cancelled, Failed };

    GridPages(GridPicture picture, PageSettings settings, QString header);

    // The number of pages on the device's page size.
    int PageCount(const QPagedPaintDevice &device) const;

    // Paints every page onto the device, which must not have been painted on yet. Failed
    // when the device cannot be painted on or cannot start a new page.
    Outcome Paint(QPagedPaintDevice &device, const PageProgress &progress = {}) const;

private:
    GridPicture m_picture;
    PageSettings m_settings;
    QString m_header;
};
