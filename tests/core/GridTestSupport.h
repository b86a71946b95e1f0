#pragma once

#include "core/index/SnpGrid.h"

#include <QList>
#include <QStringList>

// Every cell of the grid, row by row from the title row, ColumnCount cells a row; for checks
// that an operation changed nothing, or changed only what it should.
inline QList<QStringList> snapshot(const SnpGrid &grid)
{
    QList<QStringList> table;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells << grid.Cells(column, row);
        table << cells;
    }
    return table;
}

// The texts of one column in the data rows, row 1 onwards, in grid order.
inline QStringList columnTexts(const SnpGrid &grid, int column)
{
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row)
        texts << grid.Cells(column, row);
    return texts;
}
