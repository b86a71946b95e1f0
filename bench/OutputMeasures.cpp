#include "OutputMeasures.h"

#include "PeakMemory.h"
#include "SyntheticIndex.h"
#include "Timing.h"
#include "WindowControls.h"

#include "support/MainWindowDriver.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/FindSnpRow.h"
#include "core/text/ClipboardBlock.h"
#include "core/text/OutputTexts.h"
#include "gui/output/GridPages.h"
#include "gui/output/PdfExport.h"
#include "gui/output/Printing.h"
#include "gui/ui/MainWindow.h"
#include "gui/ui/SnpGridView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kShortListRows = 1000;
// The whole list takes seconds a run on the largest data set.
constexpr int kWholeListRuns = 3;
// An index grid up to this many rows is also exported whole, as the bundled one.
constexpr int kWholeIndexRows = 50000;

// Lets the peak resident memory start again from what the process holds now (Linux 4.0 and
// later); false where the kernel does not offer it.
bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The first dataRows data rows of a grid, titles included.
void copyRows(const SnpGrid &source, int dataRows, SnpGrid &target)
{
    target.SetRowCount(dataRows + 1);
    for (int row = 0; row <= dataRows; ++row)
        target.CopyCells(source, row, row, kSnpColumnCount);
}

void writeText(const QString &path, const SnpGrid &grid)
{
    QFile file(path);
    const QByteArray text = ClipboardBlock(grid).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void checkPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        throw std::runtime_error("no PDF file was written to " + path.toStdString());
}

QString rowsText(int rows)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(rows) + QStringLiteral(" rows");
}

// The print path without CUPS: the pages laid out for QPrinter as printing sets it up, written
// to a PDF file.
void printToFile(const GridPages &pages, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || pages.Write(file, printer.pageLayout(), printer.resolution(), QString()) != GridPages::Outcome::Done)
        throw std::runtime_error("the printed pages could not be written");
}

struct ListMeasures
{
    const Dataset &dataset;
    const Report &report;
    const QDir &folder;

    // The PDF export of the picture and, with withPrinter, the print path through QPrinter;
    // with withMemory the peak memory of each first. The files are left in the folder as
    // "<name>.pdf" and "<name>-printed.pdf".
    void measure(const GridPicture &picture, const QString &rows, const QString &name, int runs, bool withMemory,
                 bool withPrinter) const
    {
        const QString header = PrintHeader(QString::fromLatin1(SyntheticIndex::kBroadSnp));
        const GridPages pdfPages(picture, PdfPageSettings(), header);
        const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
        if (withMemory)
            measurePeak(QStringLiteral("PDF peak memory"), [&] { SavePdf(pdfPages, pdf, {}); });
        const Timing exportTiming = TimeRepeated(runs, [&](Stopwatch &watch) {
            watch.Start();
            SavePdf(pdfPages, pdf, {});
            watch.Stop();
        });
        checkPdf(pdf);
        report.AddTiming(dataset.name, QStringLiteral("PDF ") + rows, exportTiming);
        report.AddFileSize(dataset.name, QStringLiteral("PDF size ") + rows, QFileInfo(pdf).size());
        if (!withPrinter)
            return;

        const GridPages printPages(picture, PrintPageSettings(), header);
        const QString printed = folder.filePath(name + QStringLiteral("-printed.pdf"));
        if (withMemory)
            measurePeak(QStringLiteral("QPrinter peak memory"), [&] { printToFile(printPages, printed); });
        const Timing printTiming = TimeRepeated(runs, [&](Stopwatch &watch) {
            QFile::remove(printed);
            watch.Start();
            printToFile(printPages, printed);
            watch.Stop();
        });
        checkPdf(printed);
        report.AddTiming(dataset.name, QStringLiteral("QPrinter ") + rows, printTiming);
    }

    void measurePeak(const QString &measure, const std::function<void()> &work) const
    {
        // Memory that earlier measures freed goes back to the system first, so that the peak
        // is what the program holds for its index and list plus what the writing takes.
        malloc_trim(0);
        if (!resetPeakResident())
            std::fprintf(stderr, "kelv-bench: the peak memory cannot be reset; %s is the whole run's\n",
                         qPrintable(measure));
        work();
        report.AddMemory(dataset.name, measure, PeakResidentBytes());
    }
};

} // namespace

void MeasureOutput(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    MainWindow window;
    MainWindowProbes::waitForStartUp(window);
    window.show();
    settle();
    const QString broad = QString::fromLatin1(SyntheticIndex::kBroadSnp);
    const auto *indexView = control<SnpGridView>(window, Controls::tmsGridSNP);
    if (FindSnpRow(indexView->grid(), broad) == 0)
        return;
    auto *entry = control<QLineEdit>(window, Controls::edSNP);
    entry->setText(broad);
    // Enter in the entry box, which passes it on to the window's key handler.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(entry, &enter);
    settle();
    const SnpGrid &list = window.resultGrid();
    const int listRows = list.RowCount() - 1;
    if (listRows < kShortListRows)
        return;

    const QDir folder = QFileInfo(dataset.path).absoluteDir();
    const ListMeasures measures{dataset, report, folder};
    const GridPicture whole = PictureOf(*control<SnpGridView>(window, Controls::tmsGrid));

    SnpGrid shortList;
    copyRows(list, kShortListRows, shortList);
    const QString shortName = dataset.name + QStringLiteral("-rows-1000");
    writeText(folder.filePath(shortName + QStringLiteral(".txt")), shortList);
    GridPicture shortPicture = whole;
    shortPicture.grid = &shortList;
    measures.measure(shortPicture, rowsText(kShortListRows), shortName, dataset.runs, false, true);

    if (listRows > kShortListRows) {
        const QString wholeName = dataset.name + QStringLiteral("-rows-all");
        writeText(folder.filePath(wholeName + QStringLiteral(".txt")), list);
        measures.measure(whole, rowsText(listRows), wholeName, std::min(dataset.runs, kWholeListRuns), true, true);
    }

    if (indexView->grid().RowCount() - 1 <= kWholeIndexRows) {
        const QString indexName = dataset.name + QStringLiteral("-rows-index");
        writeText(folder.filePath(indexName + QStringLiteral(".txt")), indexView->grid());
        measures.measure(PictureOf(*indexView), QStringLiteral("whole index"), indexName,
                         std::min(dataset.runs, kWholeListRuns), false, false);
    }
}
