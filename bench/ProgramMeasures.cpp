#include "ProgramMeasures.h"

#include "PaintWatch.h"
#include "PeakMemory.h"
#include "StallWatch.h"
#include "SyntheticIndex.h"
#include "Timing.h"
#include "WindowControls.h"

#include "support/MainWindowDriver.h"

#include "core/lookup/FindSnpRow.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/HaplogroupTreeView.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

void MeasureProgramMemory(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    auto window = std::make_unique<MainWindow>();
    MainWindowProbes::waitForStartUp(*window);
    const PaintWatch paints(gridViewport(*window, Controls::tmsGridSNP));
    window->show();
    paints.WaitForPaintAfter(0);
    settle();
    checkIndexLoaded(*window);
    // The lookup index is built while the window shows itself; it belongs to a loaded index.
    window->loadedIndex().Lookup();
    report.AddMemory(dataset.name, QStringLiteral("peak memory"), PeakResidentBytes());

    SnpGrid &index = control<SnpGridView>(*window, Controls::tmsGridSNP)->grid();
    if (FindSnpRow(index, QString::fromLatin1(SyntheticIndex::kBroadSnp), window->loadedIndex().Lookup()) == 0)
        return;
    auto *entry = control<QLineEdit>(*window, Controls::edSNP);
    entry->setText(QLatin1String(SyntheticIndex::kBroadSnp));
    // Enter in the entry box, which passes it on to the window's key handler.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(entry, &enter);
    settle();
    checkNoneShown(dialogs);
    report.AddMemory(dataset.name, QStringLiteral("peak memory, broad list"), PeakResidentBytes());

    // View | Haplogroup Tree on top: the tree, built as the panel shows, the panel's model and
    // the tree expanded to the looked-up SNP.
    QSignalSpy treeBuilt(window.get(), &MainWindow::indexTreeBuilt);
    const PaintWatch treePaints(window->treePanel()->view()->viewport());
    control<QAction>(*window, "MMViewTree")->trigger();
    if (!treeBuilt.wait(60000))
        throw std::runtime_error("the window announced no tree");
    treePaints.WaitForPaintAfter(0);
    settle();
    checkNoneShown(dialogs);
    report.AddMemory(dataset.name, QStringLiteral("peak memory, tree panel shown"), PeakResidentBytes());
}

void MeasureOpenBlocking(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    MainWindow window;
    showStarted(window);
    std::vector<double> stalls;
    for (int run = 0; run < dataset.runs; ++run) {
        // The lookup index of the last load is built on a thread of its own while the window
        // is idle; a user does not open a file again within that time.
        window.loadedIndex().Lookup();
        settle();
        dialogs.script.openFileAnswers.push_back(dataset.path);
        const StallWatch watch;
        control<QAction>(window, Controls::MMFileOpen)->trigger();
        stalls.push_back(watch.LongestMs());
        // The file dialog, and nothing else.
        if (dialogs.script.shown.size() != 1 || dialogs.script.shown.front().kind != ShownDialog::Kind::OpenFile)
            throw std::runtime_error("File | Open showed other dialogs than the file dialog");
        dialogs.script.shown.clear();
        checkIndexLoaded(window);
    }
    std::sort(stalls.begin(), stalls.end());
    report.AddTiming(dataset.name, QStringLiteral("Open, longest stall"),
                     Timing{stalls.front(), stalls[stalls.size() / 2], 0, int(stalls.size())});
}
