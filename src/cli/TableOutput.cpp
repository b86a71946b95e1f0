/*
 * Renders a TableSource as aligned columns, tab-separated or comma-separated text, appending to a
 * string and calling an after-row callback once per row. WriteTable binds that callback to the
 * Output's FlushIfFull, so a long table leaves in blocks. AppendTable serves callers that keep the
 * text themselves. The aligned layout needs two passes over the cells: one finds each column's
 * width, the other writes. The separated layouts write in one pass and differ only in their
 * separator and their per-cell quoting. JSON is not rendered here.
 */
#include "cli/TableOutput.h"

#include "cli/Output.h"
#include "core/text/ClipboardBlock.h"

#include <vector>

namespace {

constexpr qsizetype kColumnGap = 2;

// Quotes only when needed: a cell holding a comma, double quote, CR or LF is enclosed in double
// quotes with each inner quote doubled, so a"b becomes "a""b"; any other text goes through
// unchanged.
void appendCsvCell(QString &out, QStringView text)
{
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            quoted = true;
            break;
        }
    }
    if (!quoted) {
        out.append(text);
        return;
    }
    out.append(u'"');
    for (const QChar c : text) {
        if (c == u'"')
            out.append(u'"');
        out.append(c);
    }
    out.append(u'"');
}

// Control characters below 0x20 and DEL become blanks one for one, so the cell keeps its length
// and the padding stays right. A cell that is not last is padded to its width plus the gap: width
// 5 and text "ab" give 3 + 2 = 5 blanks. The last cell gets no trailing blanks.
void appendAlignedCell(QString &out, QStringView text, qsizetype width, bool last)
{
    for (const QChar c : text)
        out.append(c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(u' ') : c);
    if (!last)
        out.resize(out.size() + width - text.size() + kColumnGap, u' ');
}

void appendAligned(QString &text, const TableSource &table, bool withTitles, const AfterRow &afterRow)
{
    // The column count comes from the titles even when withTitles is false, so table.cell is asked
    // for exactly that many columns.
    const int columns = static_cast<int>(table.titles.size());
    std::vector<qsizetype> widths(columns, 0);
    for (int column = 0; column < columns; ++column) {
        // With titles, a width starts at its title's length, so a column is never narrower than
        // its title; widths are QString sizes in UTF-16 units.
        if (withTitles)
            widths[column] = table.titles[column].size();
        for (qsizetype row = 0; row < table.rowCount; ++row)
            widths[column] = std::max(widths[column], table.cell(row, column).size());
    }
    if (withTitles) {
        for (int column = 0; column < columns; ++column)
            appendAlignedCell(text, table.titles[column], widths[column], column + 1 == columns);
        text.append(u'\n');
        for (int column = 0; column < columns; ++column)
            appendAlignedCell(text, QString(widths[column], u'-'), widths[column], column + 1 == columns);
        text.append(u'\n');
    }
    for (qsizetype row = 0; row < table.rowCount; ++row) {
        for (int column = 0; column < columns; ++column)
            appendAlignedCell(text, table.cell(row, column), widths[column], column + 1 == columns);
        text.append(u'\n');
        // Called after the row's LF, so a flush never splits a row.
        afterRow();
    }
}

// appendCell picks the per-cell quoting: AppendClipboardCell for Tsv and appendCsvCell for Csv.
void appendSeparated(QString &text, const TableSource &table, bool withTitles, QChar separator,
                     void (*appendCell)(QString &, QStringView), const AfterRow &afterRow)
{
    const int columns = static_cast<int>(table.titles.size());
    if (withTitles) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text.append(separator);
            appendCell(text, table.titles[column]);
        }
        text.append(u'\n');
    }
    for (qsizetype row = 0; row < table.rowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text.append(separator);
            appendCell(text, table.cell(row, column));
        }
        text.append(u'\n');
        afterRow();
    }
}

} // namespace

void WriteTable(Output &out, OutputFormat format, const TableSource &table, bool withTitles)
{
    // The callback flushes the same Output whose text is being appended to; text left below the
    // flush threshold stays there until out.Flush.
    AppendTable(out.text(), format, table, withTitles, [&out] { out.FlushIfFull(); });
}

void AppendTable(QString &text, OutputFormat format, const TableSource &table, bool withTitles,
                 const AfterRow &afterRow)
{
    switch (format) {
    case OutputFormat::Table:
        appendAligned(text, table, withTitles, afterRow);
        break;
    case OutputFormat::Tsv:
        appendSeparated(text, table, withTitles, u'\t', AppendClipboardCell, afterRow);
        break;
    case OutputFormat::Csv:
        appendSeparated(text, table, withTitles, u',', appendCsvCell, afterRow);
        break;
    case OutputFormat::Json:
        // Asserts in debug builds; otherwise appends nothing.
        Q_ASSERT_X(false, "AppendTable", "each command writes its own JSON");
        break;
    }
}

void AppendTableCell(QString &text, OutputFormat format, QStringView cell)
{
    // Every format but Csv takes the clipboard form, as the Tsv table does.
    if (format == OutputFormat::Csv)
        appendCsvCell(text, cell);
    else
        AppendClipboardCell(text, cell);
}
