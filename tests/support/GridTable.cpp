/*
 * Reads a grid's cell texts back through RowCount, ColumnCount and Cells, as a table, as joined
 * rows or as one column.
 */
#include "support/GridTable.h"

#include "core/index/SnpGrid.h"

Table snapshot(const SnpGrid &grid)
{
    Table table;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells << grid.Cells(column, row);
        table << cells;
    }
    return table;
}

QStringList rowsOf(const SnpGrid &grid)
{
    QStringList rows;
    for (const QStringList &cells : snapshot(grid))
        rows << cells.join(u'|');
    return rows;
}

QStringList columnTexts(const SnpGrid &grid, int column)
{
    QStringList texts;
    // Starts at 1 to skip the title row.
    for (int row = 1; row < grid.RowCount(); ++row)
        texts << grid.Cells(column, row);
    return texts;
}
