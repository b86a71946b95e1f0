/*
 * Turns a list of index row numbers into output: a TableSource whose cell callback reads the grid
 * only when asked, or a JSON array of row objects. AppendJsonListHead writes the opening of a
 * per-name object; the caller then appends the rows and the closing brace. The table lambdas
 * capture grid, rows and name by reference, so all three must outlive the returned table.
 */
#include "cli/IndexRows.h"

#include "cli/IndexFacts.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "core/index/ColumnTitles.h"
#include "core/index/SnpGrid.h"

namespace {

// The loop reads kJsonKeys[column] for each column below kSnpColumnCount, so this array needs one
// key per grid column, in column order.
constexpr const char16_t *kJsonKeys[] = {u"snp", u"haplogroup", u"otherNames", u"rsNumber", u"location", u"mutation"};

} // namespace

TableSource IndexRowTable(const SnpGrid &grid, const std::vector<int> &rows, const QString &name)
{
    TableSource table;
    table.rowCount = static_cast<qsizetype>(rows.size());
    // Only a null name leaves out the Name column; an empty but non-null name still adds it, with
    // empty cells.
    if (name.isNull()) {
        table.titles = ColumnTitles();
        table.cell = [&grid, &rows](qsizetype row, int column) { return grid.CellView(column, rows[row]); };
    } else {
        table.titles = QStringList{QStringLiteral("Name")} + ColumnTitles();
        table.cell = [&grid, &rows, &name](qsizetype row, int column) {
            // Column 0 is the name, so the other table columns shift by one: table column 3 reads
            // grid column 2.
            return column == 0 ? QStringView(name) : grid.CellView(column - 1, rows[row]);
        };
    }
    return table;
}

void WriteJsonRows(Output &out, const SnpGrid &grid, const std::vector<int> &rows)
{
    // After each row the buffer is flushed once it reaches a block, which keeps memory bounded for
    // long lists.
    AppendJsonRows(out.text(), grid, rows, [&out] { out.FlushIfFull(); });
}

void AppendJsonRows(QString &text, const SnpGrid &grid, const std::vector<int> &rows, const AfterRow &afterRow)
{
    text.append(u'[');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text.append(i == 0 ? QLatin1String("\n  {") : QLatin1String(",\n  {"));
        for (int column = 0; column < kSnpColumnCount; ++column) {
            if (column > 0)
                text.append(QLatin1String(", "));
            AppendJsonString(text, QStringView(kJsonKeys[column]));
            text.append(QLatin1String(": "));
            AppendJsonString(text, grid.CellView(column, rows[i]));
        }
        text.append(u'}');
        afterRow();
    }
    // An empty list prints as "[]"; otherwise the closing bracket goes on its own line after the
    // last row.
    text.append(rows.empty() ? QLatin1String("]") : QLatin1String("\n]"));
}

void AppendJsonListHead(QString &text, const IndexFacts &facts, QStringView name, const SnpGrid &grid, int row,
                        std::optional<bool> truncated)
{
    text.append(u'{');
    AppendJsonIndex(text, facts);
    text.append(QLatin1String(", \"name\": "));
    AppendJsonString(text, name);
    text.append(QLatin1String(", \"snp\": "));
    AppendJsonString(text, grid.CellView(SnpColumn::Snp, row));
    text.append(QLatin1String(", \"haplogroup\": "));
    AppendJsonString(text, grid.CellView(SnpColumn::Haplogroup, row));
    // With nullopt the key truncated is left out entirely, rather than written as false.
    if (truncated)
        text.append(*truncated ? QLatin1String(", \"truncated\": true") : QLatin1String(", \"truncated\": false"));
    text.append(QLatin1String(", \"rows\": "));
}
