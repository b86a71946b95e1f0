#pragma once

#include "GuiTestSupport.h"
#include "core/GridTestSupport.h"

#include "core/index/SnpGrid.h"
#include "gui/ui/MainWindow.h"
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
#include <memory>
#include <vector>

// What the user sees of a main window, read from its controls: for a window a test builds
// itself as much as for a DrivenWindow.
namespace MainWindowProbes {

// A control the window must have; without it the test cannot go on, so the run ends naming it.
template<typename T>
T *requiredControl(const MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

inline QString statusText(const MainWindow &window)
{
    return requiredControl<QLabel>(window, "lblRecCount")->text();
}

// The texts of lblHaplo, lblNames, lblRSnumber, lblLocation and lblMutation.
inline QStringList detailsPanel(const MainWindow &window)
{
    QStringList texts;
    for (const char *name : {"lblHaplo", "lblNames", "lblRSnumber", "lblLocation", "lblMutation"})
        texts << requiredControl<QLabel>(window, name)->text();
    return texts;
}

// The grid that the user sees and clicks: the one drawn in the middle of the grid area, where
// both grids lie on top of each other. The window must have been shown.
inline SnpGridView *gridInFront(const MainWindow &window)
{
    auto *area = requiredControl<QWidget>(window, "loGrid");
    QWidget *hit = area->childAt(area->rect().center());
    while (hit && !qobject_cast<SnpGridView *>(hit))
        hit = hit->parentWidget();
    return static_cast<SnpGridView *>(hit);
}

// The object name of the grid in front, or an empty text when none is.
inline QString gridInFrontName(const MainWindow &window)
{
    const SnpGridView *grid = gridInFront(window);
    return grid ? grid->objectName() : QString();
}

// The enabled state of MMFilePrint, MMEditCopy, bPrint and bExport, in that order.
inline QList<bool> outputCommandsEnabled(const MainWindow &window)
{
    QList<bool> enabled;
    for (const char *name : {"MMFilePrint", "MMEditCopy"})
        enabled << requiredControl<QAction>(window, name)->isEnabled();
    for (const char *name : {"bPrint", "bExport"})
        enabled << requiredControl<QPushButton>(window, name)->isEnabled();
    return enabled;
}

inline const QList<bool> kAllDisabled{false, false, false, false};
inline const QList<bool> kAllEnabled{true, true, true, true};

// Every row of a grid, its cells joined by "|".
inline QStringList rowsOf(const SnpGrid &grid)
{
    QStringList rows;
    for (const QStringList &cells : snapshot(grid))
        rows << cells.join(u'|');
    return rows;
}

inline void trigger(const MainWindow &window, const char *actionName)
{
    requiredControl<QAction>(window, actionName)->trigger();
}

} // namespace MainWindowProbes

// Records the key presses that reach the main window itself, after the focused control and
// the accelerators have had their turn.
class WindowKeyLog : public QObject
{
public:
    explicit WindowKeyLog(QWidget *window) : m_window(window) { window->installEventFilter(this); }

    int count(int key) const { return static_cast<int>(std::count(m_keys.begin(), m_keys.end(), key)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress)
            m_keys.push_back(static_cast<QKeyEvent *>(event)->key());
        return false;
    }

private:
    QWidget *m_window;
    std::vector<int> m_keys;
};

// The real main window, started on an index in a home of its own with its dialogs scripted,
// shown and active so that keys take their real route. The home and the script exist before
// the window, because constructing it runs the start-up sequence.
class DrivenWindow
{
public:
    explicit DrivenWindow(const QString &indexSource = QStringLiteral(KELV_BUNDLED_INDEX))
    {
        home.installIndex(indexSource);
        // No start message; Mutations keep their loaded form.
        TestHome::writeFile(home.iniPath(), "[Settings]\nShowMessage=0\nWordWrap=0\n");
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Lets the queued start-up work (start message, first scroll) run.
        QCoreApplication::processEvents();
    }

    // A control by name and type, or null when the window has no such control.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    QLineEdit *edSNP() const { return required<QLineEdit>("edSNP"); }
    QLabel *label(const char *name) const { return required<QLabel>(name); }
    QPushButton *button(const char *name) const { return required<QPushButton>(name); }
    QAction *action(const char *name) const { return required<QAction>(name); }
    SnpGridView *tmsGrid() const { return required<SnpGridView>("tmsGrid"); }
    SnpGridView *tmsGridSNP() const { return required<SnpGridView>("tmsGridSNP"); }
    SnpGridView *gridInFront() const { return MainWindowProbes::gridInFront(*window); }

    // Presses a key on the focused control, so that it takes the window's real route.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
        settleButtons();
    }

    // Types a character on the focused control, with the key that makes it.
    void type(char character, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, character, modifiers);
        settleButtons();
    }

    // Puts the name into the entry box and presses Enter there.
    void lookUp(const QString &entry) const
    {
        edSNP()->setFocus();
        edSNP()->setText(entry);
        press(Qt::Key_Return);
    }

    // Clicks and then double-clicks the grid's data row.
    void doubleClickRow(SnpGridView *grid, int row) const
    {
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    }

    bool outputsEnabled() const
    {
        return MainWindowProbes::outputCommandsEnabled(*window) == MainWindowProbes::kAllEnabled;
    }
    bool outputsDisabled() const
    {
        return MainWindowProbes::outputCommandsEnabled(*window) == MainWindowProbes::kAllDisabled;
    }

    QStringList details() const { return MainWindowProbes::detailsPanel(*window); }

    QStringList messages() const { return dialogs.shown(ShownDialog::Kind::Information); }

    TestHome home;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

private:
    // A button's access key clicks it a moment later; a key press ends when that click is over.
    void settleButtons() const
    {
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            QTRY_VERIFY(!button->isDown());
    }

    template<typename T>
    T *required(const char *name) const
    {
        return MainWindowProbes::requiredControl<T>(*window, name);
    }
};
