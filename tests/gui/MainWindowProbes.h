#pragma once

#include "index/SnpGrid.h"
#include "ui/MainWindow.h"
#include "ui/SnpGridView.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// What the user sees of the main window, read from its controls.
namespace MainWindowProbes {

inline QString statusText(MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("lblRecCount"))->text();
}

// The texts of lblHaplo, lblNames, lblRSnumber, lblLocation and lblMutation.
inline QStringList detailsPanel(MainWindow &window)
{
    QStringList texts;
    for (const char *name : {"lblHaplo", "lblNames", "lblRSnumber", "lblLocation", "lblMutation"})
        texts << window.findChild<QLabel *>(QLatin1String(name))->text();
    return texts;
}

// The grid drawn in the middle of the grid area, where both grids lie on top of each other;
// the window must have been shown.
inline QString gridInFront(MainWindow &window)
{
    auto *area = window.findChild<QWidget *>(QStringLiteral("loGrid"));
    QWidget *hit = area->childAt(area->rect().center());
    while (hit && !qobject_cast<SnpGridView *>(hit))
        hit = hit->parentWidget();
    return hit ? hit->objectName() : QString();
}

// The enabled state of MMFilePrint, MMEditCopy, bPrint and bExport, in that order.
inline QList<bool> outputCommandsEnabled(MainWindow &window)
{
    QList<bool> enabled;
    for (const char *name : {"MMFilePrint", "MMEditCopy"})
        enabled << window.findChild<QAction *>(QLatin1String(name))->isEnabled();
    for (const char *name : {"bPrint", "bExport"})
        enabled << window.findChild<QPushButton *>(QLatin1String(name))->isEnabled();
    return enabled;
}

inline const QList<bool> kAllDisabled{false, false, false, false};
inline const QList<bool> kAllEnabled{true, true, true, true};

// Every row of a grid, its cells joined by "|".
inline QStringList rowsOf(const SnpGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells << grid.Cells(column, row);
        rows << cells.join(u'|');
    }
    return rows;
}

inline void trigger(MainWindow &window, const char *actionName)
{
    window.findChild<QAction *>(QLatin1String(actionName))->trigger();
}

} // namespace MainWindowProbes
