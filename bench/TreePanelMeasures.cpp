#include "TreePanelMeasures.h"

#include "PaintWatch.h"
#include "SyntheticIndex.h"
#include "Timing.h"
#include "WindowControls.h"

#include "core/lookup/FindSnpRow.h"
#include "core/lookup/IndexTree.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/HaplogroupTreeView.h"

#include <QAction>
#include <QSignalSpy>

namespace {

constexpr char kViewTree[] = "MMViewTree";

} // namespace

void MeasureTreePanel(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    MainWindow window;
    QSignalSpy treeBuilt(&window, &MainWindow::indexTreeBuilt);
    showStarted(window);
    // The tree is built when the panel first shows: shown once and hidden again, so that the
    // measures below open a panel whose tree is at hand (its build is measured on its own).
    QAction *viewTree = control<QAction>(window, kViewTree);
    viewTree->trigger();
    if (treeBuilt.isEmpty() && !treeBuilt.wait(60000))
        throw std::runtime_error("the window announced no tree");
    viewTree->trigger();
    settle();
    HaplogroupTreePanel *panel = window.treePanel();
    const IndexTree *tree = window.loadedIndex().Tree();

    const Timing model = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        panel->setTree(nullptr);
        watch.Start();
        panel->setTree(tree);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("tree panel model"), model);

    const PaintWatch paints(panel->view()->viewport());
    const Timing open = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        if (viewTree->isChecked()) {
            viewTree->trigger();
            settle();
        }
        const int before = paints.Paints();
        watch.Start();
        viewTree->trigger();
        paints.WaitForPaintAfter(before);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("tree panel open"), open);

    // The narrow SNP lies deep in the tree; the bundled index has none such, and M269 stands in.
    const QString snp = dataset.name == QLatin1String("bundled") ? QStringLiteral("M269")
                                                                 : QString::fromLatin1(SyntheticIndex::kNarrowSnp);
    SnpGrid &index = control<SnpGridView>(window, Controls::tmsGridSNP)->grid();
    const int row = FindSnpRow(index, snp, window.loadedIndex().Lookup());
    if (row == 0)
        throw std::runtime_error("no row for the SNP to expand to");
    const Timing expand = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        panel->view()->collapseAll();
        panel->clearLookedUp();
        settle();
        const int before = paints.Paints();
        watch.Start();
        panel->showLookedUp(row);
        paints.WaitForPaintAfter(before);
        watch.Stop();
    });
    report.AddTiming(dataset.name, QStringLiteral("tree panel expand to ") + snp, expand);
    checkNoneShown(dialogs);
}
