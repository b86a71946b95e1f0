/*
 * Builds each column's title once, in column order, and writes the titles across row 0 of a grid.
 */
#include "core/index/ColumnTitles.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"

const QStringList &ColumnTitles()
{
    // A function-local static is built on the first call only, even when threads call at once.
    static const QStringList titles = [] {
        QStringList list;
        for (int column = 0; column < kSnpColumnCount; ++column)
            list << SnpColumnTitle(static_cast<SnpColumn>(column));
        return list;
    }();
    return titles;
}

void WriteColumnTitles(SnpGrid &grid)
{
    const QStringList &titles = ColumnTitles();
    for (int column = 0; column < titles.size(); ++column)
        grid.SetCells(column, 0, titles[column]);
}
