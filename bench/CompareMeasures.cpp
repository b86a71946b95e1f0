/*
 * Times File | Compare With in a shown main window, first against a revised copy of the data set's
 * index and then against an unrelated synthetic index of the same size. One CompareCommand serves
 * both. It scripts the file dialog's answer, triggers the command, and runs the event loop until
 * the comparison window reports it has stopped comparing and its list has painted after that. Each
 * target adds three timings to the report: the command, its longest stall and the haplogroup
 * filter.
 */
#include "CompareMeasures.h"

#include "PaintWatch.h"
#include "RevisedIndex.h"
#include "StallWatch.h"
#include "SyntheticIndex.h"
#include "Timing.h"
#include "WindowControls.h"

#include "gui/ui/ChangeListModel.h"
#include "gui/ui/CompareWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Triggers File | Compare With on the file and waits until the comparison window has painted
// its list of the changes; the window is created by the first comparison.
class CompareCommand
{
public:
    explicit CompareCommand(MainWindow &window) : m_window(window) {}

    // Returns only after the list has painted again after the result, so a stopwatch around the
    // call covers loading, comparing and drawing.
    CompareWindow &run(ScriptedDialogs &dialogs, const QString &path)
    {
        dialogs.script.openFileAnswers = {path};
        control<QAction>(m_window, Controls::MMFileCompare)->trigger();
        auto *compare = control<CompareWindow>(m_window, Controls::TCompareForm);
        // The list view exists only once the first comparison has made the comparison window, so
        // the watch and the handler are made here, once; connecting on every run would add a
        // handler each time.
        if (!m_listPaints) {
            m_listPaints = std::make_unique<PaintWatch>(control<QTableView>(m_window, Controls::tmsChanges)->viewport());
            QObject::connect(compare, &CompareWindow::comparingChanged, compare, [this](bool comparing) {
                if (!comparing)
                    m_paintsAtResult = m_listPaints->Paints();
            });
        }
        // Reset before waiting: the handler stores the paint count when comparing ends, so -1
        // means no result yet. WaitForMoreEvents blocks until an event arrives instead of
        // spinning.
        m_paintsAtResult = -1;
        while (m_paintsAtResult < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The paint count at the result is the baseline, so a paint that came before the changes
        // were ready does not end the wait.
        m_listPaints->WaitForPaintAfter(m_paintsAtResult);
        // The file dialog is the one dialog the command shows.
        std::vector<ShownDialog> &shown = dialogs.script.shown;
        // Cleared only when exactly the file dialog was shown; anything else stays in the list for
        // the caller's check.
        if (shown.size() == 1 && shown.front().kind == ShownDialog::Kind::OpenFile)
            shown.clear();
        return *compare;
    }

    const PaintWatch &listPaints() const { return *m_listPaints; }

private:
    MainWindow &m_window;
    std::unique_ptr<PaintWatch> m_listPaints;
    int m_paintsAtResult = -1;
};

} // namespace

void MeasureCompare(const Dataset &dataset, const Report &report)
{
    QTemporaryDir folder;
    const QString revised = folder.filePath(QStringLiteral("revised.csv"));
    WriteRevisedIndex(dataset.path, revised);
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    MainWindow window;
    showStarted(window);
    // An index of the same size from another seed: nearly every SNP added or removed, the
    // longest list a comparison of two such indexes gives.
    const QString unrelated = folder.filePath(QStringLiteral("unrelated.csv"));
    // RowCount() - 1 leaves out the grid's title row, so a grid of 1,001 rows gives an unrelated
    // index of 1,000 SNPs.
    SyntheticIndex::Write(unrelated, window.indexGrid().RowCount() - 1, SyntheticIndex::kSeed + 1);
    CompareCommand command(window);
    const QString haplogroup = QString::fromLatin1(SyntheticIndex::kBroadHaplogroup);

    const auto measureAgainst = [&](const QString &path, const QString &suffix) {
        CompareWindow *compare = nullptr;
        std::vector<double> stalls;
        const Timing shown = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
            const StallWatch stall;
            watch.Start();
            compare = &command.run(dialogs, path);
            watch.Stop();
            stalls.push_back(stall.LongestMs());
            checkNoneShown(dialogs);
            settle();
        });
        report.AddTiming(dataset.name, QStringLiteral("Compare With%1, shown").arg(suffix), shown);
        // After sorting, front() is the smallest longest-stall and stalls[size / 2] the middle
        // one; with 5 runs that is stalls[2].
        std::sort(stalls.begin(), stalls.end());
        report.AddTiming(dataset.name, QStringLiteral("Compare With%1, longest stall").arg(suffix),
                         Timing{stalls.front(), stalls[stalls.size() / 2], 0, int(stalls.size())});
        const std::size_t changes = compare->model()->changes().size();
        if (changes == 0)
            throw std::runtime_error("the comparison found no changes");

        auto *filter = control<QLineEdit>(window, Controls::edHaplogroup);
        const Timing filtered = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
            // Clearing and settling outside the timed part returns the list to the full set of
            // changes. The paint count is taken after settling, so only the paint that the new
            // text causes ends the wait.
            filter->clear();
            settle();
            const int paints = command.listPaints().Paints();
            watch.Start();
            filter->setText(haplogroup);
            command.listPaints().WaitForPaintAfter(paints);
            watch.Stop();
        });
        report.AddTiming(dataset.name, QStringLiteral("compare filter %1%2").arg(haplogroup, suffix), filtered);
        std::printf("%-8s %zu changes, %zu under %s\n", qPrintable(dataset.name), changes,
                    compare->model()->shownRows().size(), SyntheticIndex::kBroadHaplogroup);
        std::fflush(stdout);
    };
    measureAgainst(revised, QString());
    measureAgainst(unrelated, QStringLiteral(" unrelated"));
}
