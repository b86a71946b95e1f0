/*
 * Times the main window as a user meets it: a fresh window from construction to the first paint of
 * its index grid, and DoIt lookups from a reset window with an SNP typed in, each ending when the
 * result grid repaints. Each measure runs in a DatasetHome, so the window loads the data set's
 * file as its index. Each uses ScriptedDialogs to fail a run in which the window showed a dialog
 * or opened something. A paint count read before the timed step marks where the step ends.
 */
#include "WindowMeasures.h"

#include "PaintWatch.h"
#include "SyntheticIndex.h"
#include "Timing.h"
#include "WindowControls.h"

#include "support/MainWindowDriver.h"

#include "core/lookup/FindSnpRow.h"
#include "core/text/ClipboardBlock.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <stdexcept>

void MeasureStartUp(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        std::unique_ptr<MainWindow> window;
        watch.Start();
        // The window is made inside the timed part because its constructor runs the start-up. The
        // unique_ptr lets each run destroy its own window.
        window = std::make_unique<MainWindow>();
        MainWindowProbes::waitForStartUp(*window);
        const PaintWatch paints(gridViewport(*window, Controls::tmsGridSNP));
        window->show();
        // The watch was made just above, so a count of zero lets the first paint end the run.
        paints.WaitForPaintAfter(0);
        watch.Stop();
        checkNoneShown(dialogs);
        checkIndexLoaded(*window);
        // Deferred deletions are delivered here, so each run starts without the previous window's
        // objects still pending.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    report.AddTiming(dataset.name, QStringLiteral("start-up to paint"), timing);
}

void MeasureLookups(const Dataset &dataset, const Report &report)
{
    const DatasetHome home(dataset.path);
    ScriptedDialogs dialogs;
    MainWindow window;
    MainWindowProbes::waitForStartUp(window);
    const PaintWatch resultPaints(gridViewport(window, Controls::tmsGrid));
    window.show();
    settle();
    checkIndexLoaded(window);
    SnpGrid &index = control<SnpGridView>(window, Controls::tmsGridSNP)->grid();
    // Row 0 means the SNP was not found; a data set lacking either SNP is skipped without a
    // figure.
    if (FindSnpRow(index, QString::fromLatin1(SyntheticIndex::kNarrowSnp)) == 0
        || FindSnpRow(index, QString::fromLatin1(SyntheticIndex::kBroadSnp)) == 0)
        return;
    auto *entry = control<QLineEdit>(window, Controls::edSNP);

    const auto measureDoIt = [&](const char *breadth, const char *snp) {
        const Timing timing = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
            // Each run resets the window first, so every lookup starts from the same state. The
            // settle below runs the repaints queued by the reset and the typing before the paint
            // count is read, so they cannot end the timed part early.
            control<QAction>(window, Controls::MMEditReset)->trigger();
            entry->setText(QLatin1String(snp));
            settle();
            const int paints = resultPaints.Paints();
            watch.Start();
            // Enter in the entry box, which passes it on to the window's key handler.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(entry, &enter);
            resultPaints.WaitForPaintAfter(paints);
            watch.Stop();
            checkNoneShown(dialogs);
        });
        report.AddTiming(dataset.name, QStringLiteral("DoIt %1 %2").arg(QLatin1String(breadth), QLatin1String(snp)),
                         timing);
    };
    // The broad lookup has to come last, because the clipboard measure reads its list.
    measureDoIt("narrow", SyntheticIndex::kNarrowSnp);
    measureDoIt("broad", SyntheticIndex::kBroadSnp);

    // The result grid holds the broad list now, as Edit | Copy would find it.
    const Timing clipboard = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        const QString block = ClipboardBlock(window.resultGrid());
        watch.Stop();
        // The check stays outside the timed part: an empty block would mean that nothing was
        // converted.
        if (block.isEmpty())
            throw std::runtime_error("the clipboard block of the broad list is empty");
    });
    report.AddTiming(dataset.name, QStringLiteral("clipboard, broad"), clipboard);
}
