/*
 * Reads and drives a real main window for tests. MainWindowProbes reads what the user sees: the
 * status line, the details panel, the grid in front and the four output commands. It gathers them
 * into a WindowView that QCOMPARE can compare and print. DrivenWindow builds a window on a private
 * home with scripted dialogs, waits out its start-up, and makes it active. It then sends keys and
 * mouse clicks through the focused control, as a user's input would go. WindowKeyLog counts the
 * key presses that end up at the window itself.
 */
#include "support/MainWindowDriver.h"

#include "support/FixtureFiles.h"

#include "gui/ui/SnpGridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace MainWindowProbes {

void waitForStartUp(MainWindow &window)
{
    // Room for the download offer's pause of four seconds, where a test plays real boxes.
    constexpr int kPatienceMs = 60000;
    // The spy exists before the check, so a signal emitted once the event loop runs is not missed.
    // A window that has already started up needs no wait.
    QSignalSpy startedUp(&window, &MainWindow::startedUp);
    if (!window.hasStartedUp() && !startedUp.wait(kPatienceMs))
        qFatal("the main window's start-up sequence did not end");
}

QString statusText(const MainWindow &window)
{
    return requiredControl<QLabel>(window, Controls::lblRecCount)->text();
}

QStringList detailsPanel(const MainWindow &window)
{
    QStringList texts;
    for (const char *name : Controls::kDetailsPanel)
        texts << requiredControl<QLabel>(window, name)->text();
    return texts;
}

SnpGridView *gridInFront(const MainWindow &window)
{
    auto *area = requiredControl<QWidget>(window, Controls::loGrid);
    // childAt returns the deepest widget at the centre, such as a grid's viewport. The loop climbs
    // from it to the SnpGridView that holds it, giving null when none does.
    QWidget *hit = area->childAt(area->rect().center());
    while (hit && !qobject_cast<SnpGridView *>(hit))
        hit = hit->parentWidget();
    return static_cast<SnpGridView *>(hit);
}

QString gridInFrontName(const MainWindow &window)
{
    const SnpGridView *grid = gridInFront(window);
    return grid ? grid->objectName() : QString();
}

QList<bool> outputCommandsEnabled(const MainWindow &window)
{
    QList<bool> enabled;
    // This order, actions first and then buttons, is the order that kAllEnabled and kAllDisabled
    // list.
    for (const char *name : {Controls::MMFilePrint, Controls::MMEditCopy})
        enabled << requiredControl<QAction>(window, name)->isEnabled();
    for (const char *name : {Controls::bPrint, Controls::bExport})
        enabled << requiredControl<QPushButton>(window, name)->isEnabled();
    return enabled;
}

bool WindowView::operator==(const WindowView &other) const
{
    return indexRows == other.indexRows && listRows == other.listRows && status == other.status
        && details == other.details && gridInFront == other.gridInFront && outputsEnabled == other.outputsEnabled;
}

WindowView viewOf(const MainWindow &window)
{
    return {rowsOf(window.indexGrid()), rowsOf(window.resultGrid()), statusText(window), detailsPanel(window),
            gridInFrontName(window), outputCommandsEnabled(window)};
}

char *toString(const WindowView &view)
{
    const auto rows = [](const QStringList &list) {
        // Rows are printed as a count and a qHash of the list, so a failing comparison shows that
        // rows differ without printing every row.
        return QStringLiteral("%1 rows (checksum %2)").arg(list.size()).arg(qHash(list));
    };
    QStringList outputs;
    for (bool enabled : view.outputsEnabled)
        outputs << (enabled ? QStringLiteral("on") : QStringLiteral("off"));
    const QString text = QStringLiteral("index %1; list %2; status \"%3\"; details \"%4\"; in front %5; outputs %6")
                             .arg(rows(view.indexRows), rows(view.listRows), view.status, view.details.join(u'|'),
                                  view.gridInFront, outputs.join(u' '));
    // QTest frees the returned text with delete[], which matches qstrdup's allocation.
    return qstrdup(text.toUtf8().constData());
}

void trigger(const MainWindow &window, const char *actionName)
{
    requiredControl<QAction>(window, actionName)->trigger();
}

} // namespace MainWindowProbes

WindowKeyLog::WindowKeyLog(QWidget *window) : m_window(window)
{
    // The filter sees only events addressed to the window. A key the focused control ignores
    // propagates to the window and is recorded there.
    window->installEventFilter(this);
}

int WindowKeyLog::count(int key) const
{
    return static_cast<int>(std::count(m_keys.begin(), m_keys.end(), key));
}

bool WindowKeyLog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress)
        m_keys.push_back(static_cast<QKeyEvent *>(event)->key());
    // Returning false lets every event go on to the window as usual.
    return false;
}

DrivenWindow::DrivenWindow(const QString &indexSource)
{
    // The index and the ini file must be in place before the window exists, because its start-up
    // reads both.
    home.installIndex(indexSource);
    // No start message; Mutations keep their loaded form.
    writeFile(home.iniPath(), "[Settings]\nShowMessage=0\nWordWrap=0\n");
    window = std::make_unique<MainWindow>();
    MainWindowProbes::waitForStartUp(*window);
    window->show();
    // Keys reach the focus widget only in the active window, so the test fails unless activation
    // happens.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Lets the work queued by the first showing (start message, first scroll) run.
    QCoreApplication::processEvents();
}

QLineEdit *DrivenWindow::edSNP() const
{
    return MainWindowProbes::requiredControl<QLineEdit>(*window, Controls::edSNP);
}

QLabel *DrivenWindow::label(const char *name) const
{
    return MainWindowProbes::requiredControl<QLabel>(*window, name);
}

QPushButton *DrivenWindow::button(const char *name) const
{
    return MainWindowProbes::requiredControl<QPushButton>(*window, name);
}

QAction *DrivenWindow::action(const char *name) const
{
    return MainWindowProbes::requiredControl<QAction>(*window, name);
}

SnpGridView *DrivenWindow::tmsGrid() const
{
    return MainWindowProbes::requiredControl<SnpGridView>(*window, Controls::tmsGrid);
}

SnpGridView *DrivenWindow::tmsGridSNP() const
{
    return MainWindowProbes::requiredControl<SnpGridView>(*window, Controls::tmsGridSNP);
}

SnpGridView *DrivenWindow::gridInFront() const
{
    return MainWindowProbes::gridInFront(*window);
}

void DrivenWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    // The key goes to whatever has focus, so the window's shortcuts and key handling take their
    // normal course.
    QTest::keyClick(target, key, modifiers);
    settleButtons();
}

void DrivenWindow::type(char character, Qt::KeyboardModifiers modifiers) const
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, character, modifiers);
    settleButtons();
}

void DrivenWindow::lookUp(const QString &entry) const
{
    edSNP()->setFocus();
    // Focus comes first so that the Return pressed next goes to the entry box.
    edSNP()->setText(entry);
    press(Qt::Key_Return);
}

void DrivenWindow::doubleClickRow(SnpGridView *grid, int row) const
{
    // Grid row 1 is the model's row 0, because grid row 0 is the title row.
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    // A press and release first select the row; then the double-click event and its release
    // follow, in the order a real double click delivers them.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

bool DrivenWindow::outputsEnabled() const
{
    // A mix of enabled and disabled commands makes both outputsEnabled and outputsDisabled false.
    return MainWindowProbes::outputCommandsEnabled(*window) == MainWindowProbes::kAllEnabled;
}

bool DrivenWindow::outputsDisabled() const
{
    return MainWindowProbes::outputCommandsEnabled(*window) == MainWindowProbes::kAllDisabled;
}

QStringList DrivenWindow::details() const
{
    return MainWindowProbes::detailsPanel(*window);
}

QStringList DrivenWindow::messages() const
{
    // The texts of the information boxes the scripted dialogs have shown.
    return dialogs.shown(ShownDialog::Kind::Information);
}

void DrivenWindow::settleButtons() const
{
    // QTRY_VERIFY keeps processing events until the button is released, failing the test if that
    // never happens within its timeout.
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        QTRY_VERIFY(!button->isDown());
}
