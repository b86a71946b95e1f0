#pragma once

#include "cli/TableOutput.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class Output;
struct IndexFacts;
class SnpGrid;

// Rows of the index as a table: columns 0 to 5 under their titles, after a first column
// "Name" holding `name` on every row when `name` is not null.
TableSource IndexRowTable(const SnpGrid &grid, const std::vector<int> &rows, const QString &name = QString());

// Writes a JSON array of the rows, each an object with the keys snp, haplogroup, otherNames,
// rsNumber, location and mutation, one row a line; a block at a time.
void WriteJsonRows(Output &out, const SnpGrid &grid, const std::vector<int> &rows);

// Appends the same array to a text.
void AppendJsonRows(QString &text, const SnpGrid &grid, const std::vector<int> &rows, const AfterRow &afterRow);

// Appends the beginning of the JSON object of a list looked up by a name: the keys index (see
// AppendJsonIndex), name (as looked up), snp and haplogroup (of the SNP's row), truncated
// when given (whether the list was cut at its limit) and the key rows, whose value follows.
void AppendJsonListHead(QString &text, const IndexFacts &facts, QStringView name, const SnpGrid &grid, int row,
                        std::optional<bool> truncated = std::nullopt);
