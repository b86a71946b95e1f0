/*
 * Times the steps of reading an index: the raw CSV load into a SnpGrid, CleanIndex on a grid
 * loaded outside the timing, both together through LoadedIndex, and a LookupIndex built over an
 * already loaded grid. Each run makes fresh objects, so no run reuses another's work. MeasureLoad
 * first checks, untimed, that the loader read every line of the file.
 */
#include "IndexMeasures.h"

#include "FirstRunSettings.h"
#include "Timing.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/LookupIndex.h"
#include "core/text/NumberFormat.h"

#include <QFile>
#include <QLocale>

#include <stdexcept>

namespace {

// Counts newline characters, plus one for a last line without a newline: "a\nb" and "a\nb\n" both
// give 2, and an empty file gives 1.
int countLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1));
}

// A timing is worthless if the loader silently read less than the whole file.
void checkEveryLineLoaded(const SnpGrid &grid, const Dataset &dataset)
{
    const int lines = countLines(dataset.path);
    // The grid must hold one row more than the file has lines, so 100 lines must yield 101 rows;
    // any other count throws with both numbers.
    if (grid.RowCount() != lines + 1)
        throw std::runtime_error(QStringLiteral("%1: %2 rows loaded from %3 lines")
                                     .arg(dataset.path)
                                     .arg(grid.RowCount())
                                     .arg(lines)
                                     .toStdString());
}

} // namespace

void MeasureLoad(const Dataset &dataset, const Report &report)
{
    {
        SnpGrid grid;
        grid.LoadFromCSV(dataset.path, -1);
        checkEveryLineLoaded(grid, dataset);
    }
    const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        SnpGrid grid;
        watch.Start();
        grid.LoadFromCSV(dataset.path, -1);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("load"), timing);
}

void MeasureLoadAndClean(const Dataset &dataset, const Report &report)
{
    // The format is made once, outside the runs, so its cost stays out of every timing.
    const NumberFormat format = englishFormat();
    const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        LoadedIndex index;
        watch.Start();
        index.Load(dataset.path, kWordWrap, format);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("load + clean"), timing);
}

void MeasureClean(const Dataset &dataset, const Report &report)
{
    const NumberFormat format = englishFormat();
    const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        SnpGrid grid;
        grid.LoadFromCSV(dataset.path, -1);
        watch.Start();
        CleanIndex(grid, kWordWrap, format);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("clean"), timing);
}

void MeasureLookupIndex(const Dataset &dataset, const Report &report)
{
    // The index is loaded once; only the LookupIndex constructor is timed, and its destruction
    // falls after Stop.
    LoadedIndex loaded;
    loaded.Load(dataset.path, kWordWrap, englishFormat());
    const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        const LookupIndex index(loaded.Grid());
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("lookup index"), timing);
}
