#pragma once

#include <QList>
#include <QStringList>

class SnpGrid;

// Rows of cell texts: what a test expects of a grid, and what it reads back from one.
using Table = QList<QStringList>;

// Every cell of the grid, row by row from the title row, ColumnCount cells a row; for checks
// that an operation changed nothing, or changed only what it should.
Table snapshot(const SnpGrid &grid);

// Every row of the grid from the title row, its cells joined by "|".
QStringList rowsOf(const SnpGrid &grid);

// The texts of one column in the data rows, row 1 onwards, in grid order.
QStringList columnTexts(const SnpGrid &grid, int column);
