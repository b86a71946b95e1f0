#pragma once

#include "gui/grid/GridPicture.h"
#include "gui/output/PageSettings.h"

#include <QString>

#include <functional>

class QIODevice;
class QPageLayout;

// Called after each finished page with the number of pages done so far and the page count;
// returning false stops the output after that page.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// How a print or an export ended when it did not fail (failures are thrown as KelvError).
enum class OutputOutcome { Done, Cancelled };

// One page layout and PDF writer for printing and the PDF file. Every row of the grid, from the
// title row to the last data row, in its six columns, scaled to span the grid area of the
// page and flowing from page to page (see PageFlow); on every page the header band and the
// page-number band. Each cell is drawn with its layout from the picture, as on screen.
//
// Pages are laid out on every core a few pages ahead of the writer and written one after the
// other straight onto the device as a PDF document, so memory stays flat however many rows the
// grid holds.
class GridPages
{
public:
    enum class Outcome { Done, Cancelled, Failed };

    GridPages(GridPicture picture, PageSettings settings, QString header);

    // Writes every page as a PDF document titled title onto the device, on the paper of the
    // layout (its full page, or its margins' paint area), at the resolution to which the
    // fonts' metrics are laid out. Failed when the device fails a write.
    Outcome Write(QIODevice &device, const QPageLayout &layout, int dotsPerInch, const QString &title,
                  const PageProgress &progress = {}) const;

private:
    GridPicture m_picture;
    PageSettings m_settings;
    QString m_header;
};
