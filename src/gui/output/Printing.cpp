/*
 * Decides whether a list is printed at once, after a question, or not at all, and prints a grid on
 * the default printer without a dialog. PrintGrid builds the pages with the print settings and a
 * progress window. PrintOnDefaultPrinter then writes them into a temporary PDF file laid out for
 * the printer's paper and resolution, and submits that file as a single job. A cancel from the
 * progress callback stops the print before anything is submitted; every other failure becomes a
 * KelvError.
 */
#include "gui/output/Printing.h"

#include "core/KelvError.h"
#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/text/OutputTexts.h"
#include "gui/output/CupsSubmit.h"
#include "gui/output/OutputProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

// Lists of this many grid rows (title row included) or more are printed only when confirmed.
constexpr int kConfirmRowCount = 66;

// A list counts as empty only when both the Snp cell of row 1 (the first row under the title) and
// the Mutation cell of the last row are blank.
bool nothingToPrint(const SnpGrid &grid)
{
    return grid.CellView(ColumnIndex(SnpColumn::Snp), 1).isEmpty()
           && grid.CellView(ColumnIndex(SnpColumn::Mutation), grid.RowCount() - 1).isEmpty();
}

} // namespace

PageSettings PrintPageSettings()
{
    return GridPageSettings(QStringLiteral("Segoe UI"), QMarginsF(20, 10, 20, 10), QMarginsF(20, 10, 20, 10),
                            QStringLiteral("%d"));
}

bool PrintOnDefaultPrinter(const GridPages &pages, const QString &title, const PageProgress &progress)
{
    QPrinter printer(QPrinter::HighResolution);
    // A printer that is not native, or that has no name, means no printer is set up, so nothing is
    // written until this check passes.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        throw KelvError(QCoreApplication::translate("Printing", "Cannot print: no printer is set up on this computer"));
    // With full page on, coordinates start at the paper's corner rather than at its printable
    // area, which is the layout the writer is given.
    printer.setFullPage(true);

    // The pages are laid out for the printer's paper and resolution and written to a PDF file
    // first, which is then handed over as one job, so that the printing system's answer can
    // be checked.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("kelv-print-XXXXXX")));
    if (!file.open())
        throw KelvError(QCoreApplication::translate("Printing", "Cannot print: %1").arg(file.errorString()));
    switch (pages.Write(file, printer.pageLayout(), printer.resolution(), title, progress)) {
    case GridPages::Outcome::Cancelled:
        return false;
    case GridPages::Outcome::Failed:
        throw KelvError(QCoreApplication::translate("Printing", "Cannot print: the pages for %1 could not be prepared")
                            .arg(printer.printerName()));
    case GridPages::Outcome::Done:
        break;
    }
    // The file is flushed before it is submitted, so the file named in the submission holds every
    // page written.
    if (!file.flush())
        throw KelvError(QCoreApplication::translate("Printing", "Cannot print: %1").arg(file.errorString()));
    SubmitToCups(printer.printerName(), file.fileName(), title, printer.pageLayout().pageSize().key());
    return true;
}

PrintStart HowToPrint(const SnpGrid &grid)
{
    if (nothingToPrint(grid))
        return PrintStart::NothingToPrint;
    // With 66 rows (the title row and 65 data rows) the user is asked first; with 65 rows the list
    // prints at once.
    return grid.RowCount() >= kConfirmRowCount ? PrintStart::AskFirst : PrintStart::PrintAtOnce;
}

OutputOutcome PrintGrid(QWidget *parent, const GridPicture &picture, const QString &entry)
{
    const QString header = PrintHeader(entry);
    const GridPages pages(picture, PrintPageSettings(), header);
    OutputProgress progress(parent, QCoreApplication::translate("Printing", "Printing"),
                            QCoreApplication::translate("Printing", "Printing page %1 of %2"));
    // Each page's progress answer is passed back to the writer, which lets the progress window
    // cancel the whole job.
    const bool printed = PrintOnDefaultPrinter(pages, header, [&progress](int done, int count) {
        return progress.PageDone(done, count);
    });
    return printed ? OutputOutcome::Done : OutputOutcome::Cancelled;
}
