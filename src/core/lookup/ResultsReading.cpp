/*
 * Looks a list of test results up in an index, pairs each found row with its haplogroup, picks the
 * terminal haplogroup and gathers the rows that define it. When no tree is given, both the
 * terminal and its rows come from the grid alone.
 */
#include "core/lookup/ResultsReading.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupRows.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/TreeTerminal.h"

namespace {

std::vector<int> definingRowsOf(const SnpGrid &indexGrid, const IndexTree *tree, const QString &terminal)
{
    // A null terminal means there is no terminal haplogroup, so there are no defining rows.
    if (terminal.isNull())
        return {};
    if (!tree)
        return RowsOfHaplogroup(indexGrid, terminal);
    std::vector<int> rows;
    // Only plain rows count: annotated rows filed under the same node are left out.
    for (const int row : tree->RowsAt(tree->NodeOfHaplogroup(terminal))) {
        if (!tree->RowIsAnnotated(row))
            rows.push_back(row);
    }
    return rows;
}

} // namespace

ResultsReading ReadResultsInIndex(const SnpGrid &indexGrid, const IndexTree *tree,
                                  const std::vector<TestResult> &results)
{
    ResultsReading reading;
    QStringList names;
    names.reserve(static_cast<qsizetype>(results.size()));
    for (const TestResult &result : results)
        names.append(result.name);
    reading.matches = LookUpSnps(indexGrid, names);
    reading.resolved.reserve(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int row = reading.matches[i].row;
        reading.resolved.push_back(
            {results[i].positive, row, row > 0 ? indexGrid.Cells(SnpColumn::Haplogroup, row) : QString()});
    }
    reading.verdict = tree ? FindTerminalInTree(*tree, reading.resolved) : FindTerminal(reading.resolved);
    reading.definingRows = definingRowsOf(indexGrid, tree, reading.verdict.terminal);
    return reading;
}
