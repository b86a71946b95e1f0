/*
 * Times the lookup tool's commands in this process: the load as the commands do it, downstream
 * lists with and without writing, 200,000 unknown names alike and different, the terminal command
 * on 500 results, and the diff against a revised copy. Output goes to a /dev/null descriptor held
 * by NullOutput. From the writing measures on, QuietErrors points standard error there until the
 * function returns. One index, loaded after the load timing, is shared by the later measures, and
 * best times are compared at the end as ratios against limits of 1.5.
 */
#include "LookupToolMeasures.h"

#include "RevisedIndex.h"
#include "Timing.h"

#include "cli/CommandOutput.h"
#include "cli/DownstreamCommand.h"
#include "cli/IndexFacts.h"
#include "cli/IndexSource.h"
#include "cli/Output.h"
#include "cli/TerminalCommand.h"
#include "cli/DiffCommand.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/DownstreamIndex.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/SnpLookup.h"

#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kDownstreamNames = 1000;
constexpr int kTerminalResults = 500;
constexpr int kUnknownNames = 200000;

// The output of the commands, thrown away.
class NullOutput
{
public:
    // The descriptor is opened once and closed by the destructor; copying is deleted so that it is
    // not closed twice.
    NullOutput() : m_fd(::open("/dev/null", O_WRONLY))
    {
        if (m_fd < 0)
            throw std::runtime_error("cannot open /dev/null");
    }
    ~NullOutput() { ::close(m_fd); }
    NullOutput(const NullOutput &) = delete;
    NullOutput &operator=(const NullOutput &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The SNP names of `count` rows spread evenly through the index.
QStringList spreadNames(const SnpGrid &grid, int count)
{
    QStringList names;
    // rows leaves out the title row, and the picks 1 + i*rows/count fall in 1..rows: with 10 data
    // rows and count 4 they are rows 1, 3, 6 and 8. The product is taken in qint64 so large
    // indexes do not overflow int. With no data rows the list is empty.
    const int rows = grid.RowCount() - 1;
    for (int i = 0; i < count && rows > 0; ++i)
        names.append(grid.Cells(SnpColumn::Snp, 1 + static_cast<int>(qint64(i) * rows / count)));
    return names;
}

// Standard error sent to /dev/null while it lives: the commands name every name they do not
// find there, which would break up the figures.
class QuietErrors
{
public:
    // The original standard error is duplicated first so the destructor can restore it; flushing
    // before each dup2 sends buffered text to the stream it was written for.
    explicit QuietErrors(const NullOutput &null) : m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        ::dup2(null.fd(), STDERR_FILENO);
    }
    ~QuietErrors()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietErrors(const QuietErrors &) = delete;
    QuietErrors &operator=(const QuietErrors &) = delete;

private:
    int m_saved;
};

std::vector<TestResult> terminalResults(const SnpGrid &grid)
{
    std::vector<TestResult> results;
    const QStringList names = spreadNames(grid, kTerminalResults);
    for (int i = 0; i < names.size(); ++i) {
        // Of every 50 results the 50th is a name not in the index, and of the rest each tenth gets
        // false; 500 names give 10 unknown names and 40 with false.
        if (i % 50 == 49)
            results.push_back({QStringLiteral("NOSUCH%1").arg(i), true});
        else
            results.push_back({names[i], i % 10 != 9});
    }
    return results;
}

// The work of downstream before it writes: the names looked up, the lists made in order.
qsizetype makeDownstreamLists(const SnpGrid &grid, const QStringList &names)
{
    // Names not found have row 0 or less and are skipped; the returned total of listed rows is
    // printed after the measures.
    QStringList haplogroups;
    for (const SnpMatch &match : LookUpSnps(grid, names)) {
        if (match.row > 0)
            haplogroups.append(grid.Cells(SnpColumn::Haplogroup, match.row));
    }
    // Names that share a haplogroup share its list.
    haplogroups.removeDuplicates();
    // Built on every call, so its construction is part of each timed run.
    const DownstreamIndex index(grid);
    qsizetype listed = 0;
    for (const QString &haplogroup : haplogroups)
        listed += static_cast<qsizetype>(index.Rows(haplogroup, false).size());
    return listed;
}

void printRatio(const QString &dataset, const char *what, double ratio, double limit)
{
    // PASS when the ratio is at most the limit, MISS otherwise.
    std::printf("%-8s %-44s %6.2f x     <= %.1f x          %s\n", qPrintable(dataset), what, ratio, limit,
                ratio <= limit ? "PASS" : "MISS");
    std::fflush(stdout);
}

} // namespace

void MeasureLookupTool(const Dataset &dataset, const Report &report)
{
    const IndexSource source{dataset.path, false};
    const Timing load = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        LoadedIndex index;
        watch.Start();
        LoadIndex(index, source.path, source.wordWrap);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("cli load"), load);

    // Loaded again, untimed, for the measures that follow; the tree, the facts and the spread
    // names are made once from it and reused by every run.
    LoadedIndex index;
    LoadIndex(index, source.path, source.wordWrap);
    SnpGrid &grid = index.Grid();
    const IndexTree tree(grid, ReadTrunkFor(source.path));
    const IndexFacts facts = FactsOfIndex(source.path, &tree);
    const QStringList names = spreadNames(grid, kDownstreamNames);
    qsizetype listed = 0;
    // listed keeps the last run's count for the printout.
    const Timing lists = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        listed = makeDownstreamLists(grid, names);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("cli downstream 1000"), lists);

    const NullOutput null;
    // Names not found, and lists cut at their limit (R1b's), are named on standard error.
    const QuietErrors quiet(null);
    const Timing written = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        // A fresh Output per run, made before Start, so its setup stays out of the timing.
        Output out(null.fd());
        CommandOutput output{out, OutputFormat::Tsv};
        watch.Start();
        WriteDownstream(grid, facts, names, false, output);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("cli downstream+out"), written);

    // 200,000 names that the index lacks, once all alike and once all different: each
    // distinct name is looked up once, so the two take about as long.
    const auto unknownNames = [&](bool alike) {
        // Here one Output and one name list serve every run of a kind, and the 200,000 names are
        // built outside the timing.
        Output out(null.fd());
        CommandOutput output{out, OutputFormat::Tsv};
        QStringList unknown;
        for (int i = 0; i < kUnknownNames; ++i)
            unknown.append(alike ? QStringLiteral("NOPE") : QStringLiteral("NOPE%1").arg(i));
        return TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
            watch.Start();
            WriteDownstream(grid, facts, unknown, false, output);
            watch.Stop();
        });
    };
    const Timing alike = unknownNames(true);
    report.AddTiming(dataset.name, QStringLiteral("cli 200,000 names alike"), alike);
    const Timing different = unknownNames(false);
    report.AddTiming(dataset.name, QStringLiteral("cli 200,000 names differ"), different);

    const std::vector<TestResult> results = terminalResults(grid);
    const Timing terminal = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        Output out(null.fd());
        CommandOutput output{out, OutputFormat::Tsv};
        watch.Start();
        WriteTerminal(grid, facts, results, output);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("cli terminal 500"), terminal);

    QTemporaryDir folder;
    const QString revised = folder.filePath(QStringLiteral("revised.csv"));
    WriteRevisedIndex(dataset.path, revised);
    const Timing diff = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        Output out(null.fd());
        CommandOutput output{out, OutputFormat::Tsv};
        LoadedIndex oldIndex;
        LoadedIndex newIndex;
        // Both loads fall inside the timing, so the diff measure includes reading two files as
        // well as comparing them.
        watch.Start();
        LoadIndex(oldIndex, dataset.path, false);
        LoadIndex(newIndex, revised, false);
        WriteDiff(oldIndex.Grid(), newIndex.Grid(), output);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("cli diff"), diff);

    std::printf("%-8s %lld rows listed for the 1000 names\n", qPrintable(dataset.name), static_cast<long long>(listed));
    // The ratios use best times: a 200 ms load and 60 ms of lists give (200 + 60) / 200 = 1.30, a
    // PASS against 1.5.
    printRatio(dataset.name, "(cli load + downstream 1000) / cli load", (load.bestMs + lists.bestMs) / load.bestMs, 1.5);
    printRatio(dataset.name, "(cli load + downstream+out) / cli load", (load.bestMs + written.bestMs) / load.bestMs, 1.5);
    printRatio(dataset.name, "(200,000 names alike) / (200,000 names differ)", alike.bestMs / different.bestMs, 1.5);
}
