#include "TreeMeasures.h"

#include "Timing.h"

#include "cli/IndexSource.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/TreeTerminal.h"
#include "core/lookup/TreeTrunk.h"
#include "gui/ui/TestResultsDialog.h"

#include <QPlainTextEdit>

#include <cstdio>
#include <optional>

namespace {

constexpr int kTerminalResults = 500;

// Results for rows spread evenly through the index, every tenth negative.
std::vector<ResolvedResult> spreadResults(const SnpGrid &grid)
{
    std::vector<ResolvedResult> results;
    const int rows = grid.RowCount() - 1;
    for (int i = 0; i < kTerminalResults && rows > 0; ++i) {
        const int row = 1 + static_cast<int>(qint64(i) * rows / kTerminalResults);
        results.push_back({i % 10 != 9, row, grid.Cells(SnpColumn::Haplogroup, row)});
    }
    return results;
}

// The same results as a user pastes them, every fiftieth a name the index lacks, so that the
// Other Names are searched too.
QString pastedResults(const SnpGrid &grid, const std::vector<ResolvedResult> &results)
{
    QStringList names;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i % 50 == 49)
            names.append(QStringLiteral("NOSUCH%1+").arg(i));
        else
            names.append(grid.Cells(SnpColumn::Snp, results[i].row) + (results[i].positive ? u'+' : u'-'));
    }
    return names.join(u' ');
}

} // namespace

void MeasureTree(const Dataset &dataset, const Report &report)
{
    LoadedIndex index;
    LoadIndex(index, dataset.path, false);
    const SnpGrid &grid = index.Grid();
    std::optional<IndexTree> tree;
    const Timing build = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        tree.reset();
        watch.Start();
        tree.emplace(grid, ReadTrunkFor(dataset.path));
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("tree build"), build);

    const std::vector<ResolvedResult> results = spreadResults(grid);
    TerminalVerdict verdict;
    const Timing terminal = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        verdict = FindTerminalInTree(*tree, results);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("tree terminal 500"), terminal);
    std::printf("%-8s tree of %d nodes; 500 spread results read as %s\n", qPrintable(dataset.name), tree->NodeCount(),
                qPrintable(verdict.terminal.isNull() ? QStringLiteral("ambiguous") : verdict.terminal));
    std::fflush(stdout);

    // What the Test Results dialog does each time the text stops changing: the list parsed,
    // looked up, read in the tree and shown.
    index.BuildTree(dataset.path);
    TestResultsDialog dialog(index.Grid(), [&index] { return index.Tree(); });
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("edResults"))->setPlainText(pastedResults(grid, results));
    const Timing reading = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        dialog.readResults();
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("results dialog 500"), reading);
}
