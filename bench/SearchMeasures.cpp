#include "SearchMeasures.h"

#include "Timing.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/text/NumberFormat.h"

#include <QLocale>

#include <stdexcept>

namespace {

// A name as a user would type it, which no cell of a real or generated index holds; the
// measures check that it is not found.
const QString kNowhere = QStringLiteral("m9999x");

void checkNothingFound(const CellRef &match)
{
    if (match.isValid())
        throw std::runtime_error("the search text was found, so not every cell was visited");
}

} // namespace

void MeasureFind(const Dataset &dataset, const Report &report)
{
    SnpGrid grid;
    grid.LoadFromCSV(dataset.path, -1);
    CleanIndex(grid, false, NumberFormat::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));

    const Timing find = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        const CellRef match = grid.FindFirst(kNowhere);
        watch.Stop();
        checkNothingFound(match);
    });
    report.AddTiming(dataset.name, QStringLiteral("Find, no match"), find);

    // After a search that found nothing, F3 searches the whole grid again.
    const Timing findNext = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        checkNothingFound(grid.FindFirst(kNowhere));
        watch.Start();
        const CellRef match = grid.FindNext();
        watch.Stop();
        checkNothingFound(match);
    });
    report.AddTiming(dataset.name, QStringLiteral("F3, no match"), findNext);
}
