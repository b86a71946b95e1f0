#pragma once

#include "support/ControlNames.h"
#include "support/GridTable.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include "gui/ui/MainWindow.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What the user sees of a main window, read from its controls: for a window a test builds
// itself as much as for a DrivenWindow.
namespace MainWindowProbes {

// Runs the event loop until the window's start-up sequence, which its construction queued,
// is over: its dialogs answered, its settings read and its index loaded.
void waitForStartUp(MainWindow &window);

// A control the window must have; without it the test cannot go on, so the run ends naming it.
template<typename T>
T *requiredControl(const MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QString statusText(const MainWindow &window);
// The texts of lblHaplo, lblNames, lblRSnumber, lblLocation and lblMutation.
QStringList detailsPanel(const MainWindow &window);
// The grid that the user sees and clicks: the one drawn in the middle of the grid area, where
// both grids lie on top of each other. The window must have been shown.
SnpGridView *gridInFront(const MainWindow &window);
// The object name of the grid in front, or an empty text when none is.
QString gridInFrontName(const MainWindow &window);
// The enabled state of MMFilePrint, MMEditCopy, bPrint and bExport, in that order.
QList<bool> outputCommandsEnabled(const MainWindow &window);
void trigger(const MainWindow &window, const char *actionName);

// What a command that loads nothing must leave as it was: both grids' rows, the status line,
// the details panel, the grid in front and the output commands' state.
struct WindowView
{
    QStringList indexRows;
    QStringList listRows;
    QString status;
    QStringList details;
    QString gridInFront;
    QList<bool> outputsEnabled;

    bool operator==(const WindowView &other) const;
};
WindowView viewOf(const MainWindow &window);
// For QCOMPARE: the rows by count and checksum, the rest as shown.
char *toString(const WindowView &view);

inline const QList<bool> kAllDisabled{false, false, false, false};
inline const QList<bool> kAllEnabled{true, true, true, true};

} // namespace MainWindowProbes

// Records the key presses that reach the main window itself, after the focused control and
// the accelerators have had their turn.
class WindowKeyLog : public QObject
{
public:
    explicit WindowKeyLog(QWidget *window);

    int count(int key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::vector<int> m_keys;
};

// The real main window, started on an index in a home of its own with its dialogs scripted,
// shown and active so that keys take their real route. The home and the script exist before
// the window, because its start-up sequence reads them.
class DrivenWindow
{
public:
    explicit DrivenWindow(const QString &indexSource = QStringLiteral(KELV_BUNDLED_INDEX));

    // A control by name and type, or null when the window has no such control.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    QLineEdit *edSNP() const;
    QLabel *label(const char *name) const;
    QPushButton *button(const char *name) const;
    QAction *action(const char *name) const;
    SnpGridView *tmsGrid() const;
    SnpGridView *tmsGridSNP() const;
    SnpGridView *gridInFront() const;

    // Presses a key on the focused control, so that it takes the window's real route.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Types a character on the focused control, with the key that makes it.
    void type(char character, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Puts the name into the entry box and presses Enter there.
    void lookUp(const QString &entry) const;
    // Clicks and then double-clicks the grid's data row.
    void doubleClickRow(SnpGridView *grid, int row) const;

    bool outputsEnabled() const;
    bool outputsDisabled() const;
    QStringList details() const;
    QStringList messages() const;

    TestHome home;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

private:
    // A button's access key clicks it a moment later; a key press ends when that click is over.
    void settleButtons() const;
};
