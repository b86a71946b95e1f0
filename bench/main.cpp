// kelv-bench: measures KELV's work on the bundled index and on generated indexes of
// 100,000, 1,000,000 and 5,000,000 SNP lines, the main window included (on the offscreen
// platform).
// Each data set is measured in a child process of its own, so that its peak memory is not
// raised by the data sets before it.
#include "CompareMeasures.h"
#include "Dataset.h"
#include "IndexMeasures.h"
#include "LookupToolMeasures.h"
#include "OutputMeasures.h"
#include "ProgramMeasures.h"
#include "Report.h"
#include "SearchMeasures.h"
#include "SyntheticIndex.h"
#include "TreeMeasures.h"
#include "TreePanelMeasures.h"
#include "UpdateMeasures.h"
#include "WindowMeasures.h"

#include "core/KelvError.h"

#include <QCommandLineParser>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

// Pairs the name that --pick accepts with the function run on one data set; both knowsMeasure and
// measureInThisProcess match names against kMeasures.
struct NamedMeasure
{
    const char *name;
    void (*measure)(const Dataset &, const Report &);
};

// Each measure is one function run on one data set, in this order; the peak memory comes
// first, before any other measure has allocated.
constexpr std::array<NamedMeasure, 15> kMeasures = {{
    {"memory", MeasureProgramMemory},
    {"load", MeasureLoad},
    {"clean", MeasureClean},
    {"load-clean", MeasureLoadAndClean},
    {"lookup-index", MeasureLookupIndex},
    {"find", MeasureFind},
    {"start-up", MeasureStartUp},
    {"lookups", MeasureLookups},
    {"open", MeasureOpenBlocking},
    {"output", MeasureOutput},
    {"cli", MeasureLookupTool},
    {"tree", MeasureTree},
    {"tree-panel", MeasureTreePanel},
    {"compare", MeasureCompare},
    {"update", MeasureUpdate},
}};

struct DatasetKind
{
    const char *name;
    int snpLines; // 0: the bundled index
    // The default number of timed runs per measure, used unless --runs gives a positive count.
    int runs;
};

// With no --only, the data sets are measured in this order; the run counts fall as the files grow.
constexpr std::array<DatasetKind, 4> kDatasets = {{
    {"bundled", 0, 15},
    {"100k", 100000, 11},
    {"1m", 1000000, 5},
    // Scale: every figure should stay within six times the 1m one.
    {"5m", 5000000, 3},
}};

// An exact, case-sensitive match on the name; nullopt makes main exit with code 2.
std::optional<DatasetKind> datasetKind(const QString &name)
{
    for (const DatasetKind &kind : kDatasets) {
        if (name == QLatin1String(kind.name))
            return kind;
    }
    return std::nullopt;
}

// The file is named after its kind, for example "1m" becomes 1m.csv in the folder. measureAll
// calls this both when writing the file and when passing it to the child, so both get the same
// path.
QString fileFor(const QDir &folder, const DatasetKind &kind)
{
    return folder.filePath(QLatin1String(kind.name) + QLatin1String(".csv"));
}

void writeDatasetFile(const QString &path, const DatasetKind &kind)
{
    // Generated indexes come from SyntheticIndex; the bundled one is copied instead.
    if (kind.snpLines > 0) {
        SyntheticIndex::Write(path, kind.snpLines);
        return;
    }
    // QFile::copy will not overwrite an existing file, so a file left over in a --keep folder is
    // removed first.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(KELV_BUNDLED_INDEX), path))
        throw std::runtime_error("cannot copy the bundled index to " + path.toStdString());
}

// Runs the measures named in `picked`, or all of them when it is empty.
void measureInThisProcess(const Dataset &dataset, const QStringList &picked, const Report &report)
{
    // Measures run in the order of kMeasures, whatever the order of --pick, and a name picked
    // twice still runs once.
    for (const NamedMeasure &measure : kMeasures) {
        if (picked.isEmpty() || picked.contains(QLatin1String(measure.name)))
            measure.measure(dataset, report);
    }
}

bool knowsMeasure(const QString &name)
{
    return std::any_of(kMeasures.begin(), kMeasures.end(),
                       [&name](const NamedMeasure &measure) { return name == QLatin1String(measure.name); });
}

// Writes the files, then measures each in a child process.
int measureAll(const QList<DatasetKind> &kinds, const QDir &folder, int runs, const QStringList &picked,
               const QString &tsvPath, const Report &report)
{
    // Every file is written before the first child starts, so no child competes with the writing
    // of a later data set.
    for (const DatasetKind &kind : kinds)
        writeDatasetFile(fileFor(folder, kind), kind);
    report.Begin();
    for (const DatasetKind &kind : kinds) {
        // The child reruns this program with --measure, which takes main's in-process branch.
        // --runs is passed only when positive, so otherwise the child falls back to the data set's
        // default count.
        QStringList arguments = {QStringLiteral("--only"), QLatin1String(kind.name),
                                 QStringLiteral("--measure"), fileFor(folder, kind)};
        if (runs > 0)
            arguments << QStringLiteral("--runs") << QString::number(runs);
        if (!tsvPath.isEmpty())
            arguments << QStringLiteral("--tsv") << tsvPath;
        for (const QString &name : picked)
            arguments << QStringLiteral("--pick") << name;
        QProcess child;
        // ForwardedChannels sends the child's output straight to this process's stdout and stderr,
        // so figures show up as they are measured.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        // The wait has no timeout. The first child that fails, crashes or exits nonzero stops the
        // remaining data sets.
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            std::fprintf(stderr, "kelv-bench: measuring %s failed\n", kind.name);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The window is measured without a display and in the locale of a first run, whatever
    // the environment that started the benchmark.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // LC_ALL and LC_NUMERIC are removed because either one would override LANG.
    qputenv("LANG", "en_US.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    // Without a runtime folder Qt warns in the middle of the figures; the child processes
    // inherit this one.
    std::optional<QTemporaryDir> runtimeDir;
    // A runtime folder is made only when the environment lacks one. The optional keeps it alive
    // until main returns, and the child processes inherit it through the environment.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    // QApplication is constructed only after the environment is set, because the platform plugin
    // is chosen during construction.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelv-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures loading and cleaning, searching, the main window's start-up and lookups on "
        "the bundled index and generated indexes of 100,000, 1,000,000 and 5,000,000 SNP lines."));
    parser.addHelpOption();
    const QCommandLineOption keepOption(QStringLiteral("keep"),
        QStringLiteral("Write the index files into <folder> and leave them there."),
        QStringLiteral("folder"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Measure only this data set: bundled, 100k, 1m or 5m (may be repeated)."),
        QStringLiteral("name"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
        QStringLiteral("Timed runs per measure instead of the data set's default."),
        QStringLiteral("count"));
    const QCommandLineOption tsvOption(QStringLiteral("tsv"),
        QStringLiteral("Also write the figures to <file> as tab-separated values."),
        QStringLiteral("file"));
    const QCommandLineOption measureOption(QStringLiteral("measure"),
        QStringLiteral("Measure <file> as the one --only data set, in this process."),
        QStringLiteral("file"));
    const QCommandLineOption pickOption(QStringLiteral("pick"),
        QStringLiteral("Run only this measure (may be repeated): memory, load, clean, load-clean, "
                       "lookup-index, find, start-up, lookups, open, output, cli, tree, tree-panel, compare or update."),
        QStringLiteral("measure"));
    parser.addOptions({keepOption, onlyOption, runsOption, tsvOption, measureOption, pickOption});
    // process() exits the program itself on --help or on an unknown option.
    parser.process(app);

    QList<DatasetKind> kinds;
    for (const QString &name : parser.values(onlyOption)) {
        const std::optional<DatasetKind> kind = datasetKind(name);
        if (!kind) {
            std::fprintf(stderr, "kelv-bench: unknown data set %s\n", qPrintable(name));
            return 2;
        }
        kinds.append(*kind);
    }
    // Without --only, every data set is measured.
    if (kinds.isEmpty())
        kinds = QList<DatasetKind>(kDatasets.begin(), kDatasets.end());
    const QStringList picked = parser.values(pickOption);
    for (const QString &name : picked) {
        if (!knowsMeasure(name)) {
            std::fprintf(stderr, "kelv-bench: unknown measure %s\n", qPrintable(name));
            return 2;
        }
    }
    // toInt gives 0 for a missing or non-numeric value; 0 and negative counts both mean the data
    // set's default.
    const int runs = parser.value(runsOption).toInt();
    const QString tsvPath = parser.value(tsvOption);
    const Report report(tsvPath);

    try {
        // A child process is recognised by --measure and measures its one file here, skipping all
        // file writing.
        if (parser.isSet(measureOption)) {
            if (kinds.size() != 1) {
                std::fprintf(stderr, "kelv-bench: --measure needs exactly one --only\n");
                return 2;
            }
            const Dataset dataset{QLatin1String(kinds.first().name), parser.value(measureOption),
                                  runs > 0 ? runs : kinds.first().runs};
            measureInThisProcess(dataset, picked, report);
            return 0;
        }
        // Without --keep, the QTemporaryDir deletes the folder and its index files when it goes
        // out of scope after measureAll returns.
        std::optional<QTemporaryDir> temporary;
        QString folder = parser.value(keepOption);
        if (folder.isEmpty()) {
            temporary.emplace();
            if (!temporary->isValid())
                throw std::runtime_error("cannot make a temporary folder");
            folder = temporary->path();
        } else if (!QDir().mkpath(folder)) {
            throw std::runtime_error("cannot make " + folder.toStdString());
        }
        return measureAll(kinds, QDir(folder), runs, picked, tsvPath, report);
    } catch (const KelvError &error) {
        std::fprintf(stderr, "kelv-bench: %s\n", qPrintable(error.message()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kelv-bench: %s\n", error.what());
    }
    // Reached only after an error was caught and printed, so every failure exits with 1, apart
    // from the argument errors above, which exit with 2.
    return 1;
}
