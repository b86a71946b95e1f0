#pragma once

#include "cli/CommandLine.h"

#include <QStringList>
#include <QStringView>

#include <functional>

class Output;

// A table to write: its column titles and the text of each cell, row and column counted
// from 0. The texts must stay valid while the table is written.
struct TableSource
{
    QStringList titles;
    qsizetype rowCount = 0;
    std::function<QStringView(qsizetype row, int column)> cell;
};

// Writes the table, each line ended by LF, in one of the text formats:
// - Table: the columns aligned under the titles and a line of dashes, two blanks between
//   columns, for a person at a terminal; control characters in a cell show as blanks;
// - Tsv: the cells separated by tabs, each written as the clipboard block writes it;
// - Csv: the cells separated by commas, a cell holding a comma, a double quote or a line
//   break enclosed in double quotes with its double quotes doubled.
// withTitles false leaves the title line (and the dashes) out, for the later parts of one
// long table. The table is written as it is made, a block at a time.
void WriteTable(Output &out, OutputFormat format, const TableSource &table, bool withTitles = true);

// Called after each row of a table is appended: a writer that streams flushes there, one that
// keeps the text notes where each row ends.
using AfterRow = std::function<void()>;

// Appends the table to a text, as WriteTable writes it.
void AppendTable(QString &text, OutputFormat format, const TableSource &table, bool withTitles,
                 const AfterRow &afterRow);

// Appends one cell of a Tsv or Csv table.
void AppendTableCell(QString &text, OutputFormat format, QStringView cell);
