#pragma once

#include "GuiTestSupport.h"

#include "index/SnpGrid.h"
#include "ui/MainWindow.h"
#include "ui/SnpGridView.h"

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

    QLineEdit *edSNP() const { return child<QLineEdit>("edSNP"); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QAction *action(const char *name) const { return child<QAction>(name); }
    SnpGridView *tmsGrid() const { return child<SnpGridView>("tmsGrid"); }
    SnpGridView *tmsGridSNP() const { return child<SnpGridView>("tmsGridSNP"); }

    // The grid that the user sees and clicks: the one on top in the shared area.
    SnpGridView *gridInFront() const
    {
        auto *area = child<QWidget>("loGrid");
        QWidget *hit = area->childAt(area->rect().center());
        while (hit && !qobject_cast<SnpGridView *>(hit))
            hit = hit->parentWidget();
        return static_cast<SnpGridView *>(hit);
    }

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
        return action("MMFilePrint")->isEnabled() && action("MMEditCopy")->isEnabled()
               && button("bPrint")->isEnabled() && button("bExport")->isEnabled();
    }
    bool outputsDisabled() const
    {
        return !action("MMFilePrint")->isEnabled() && !action("MMEditCopy")->isEnabled()
               && !button("bPrint")->isEnabled() && !button("bExport")->isEnabled();
    }

    QStringList details() const
    {
        QStringList texts;
        for (const char *name : {"lblHaplo", "lblNames", "lblRSnumber", "lblLocation", "lblMutation"})
            texts << label(name)->text();
        return texts;
    }

    QStringList messages() const { return dialogs.shown(ShownDialog::Kind::Information); }

    // The texts of one column of a grid's data rows, in grid order.
    static QStringList column(const SnpGrid &grid, int column)
    {
        QStringList texts;
        for (int row = 1; row < grid.RowCount(); ++row)
            texts << grid.Cells(column, row);
        return texts;
    }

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
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
};
