/*
 * Implements the find command. RunFind checks the operand and loads the index through
 * CommandIndex, then WriteFind searches every cell and writes the matching rows, as JSON or as a
 * table, through the shared row writers. A miss prints a message on standard error and sets status
 * 1 without writing anything to the output.
 */
#include "cli/FindCommand.h"

#include "cli/CommandIndex.h"
#include "cli/CommandOutput.h"
#include "cli/IndexFacts.h"
#include "cli/IndexRows.h"
#include "cli/JsonText.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "core/index/CellSearch.h"
#include "core/index/SnpGrid.h"

void RunFind(const CommandLine &line, CommandOutput &output)
{
    // front() relies on the parser having left at least one operand; an empty text is refused as a
    // usage error, which RunKelvLookup turns into status 2.
    const QString searchText = line.operands.front();
    if (searchText.isEmpty())
        throw UsageError(QStringLiteral("an empty search text"));
    CommandIndex index(line, false);
    WriteFind(index.Grid(), index.Facts(), searchText, output);
}

void WriteFind(const SnpGrid &indexGrid, const IndexFacts &facts, const QString &searchText, CommandOutput &output)
{
    // The text is upper-cased before the search, and the help's "case ignored" rests on this step
    // together with the search itself.
    const std::vector<int> rows = RowsWithCellContaining(indexGrid, searchText.toUpper());
    if (rows.empty()) {
        PrintMessage(ShownName(searchText) + QStringLiteral(" not found"));
        output.status = 1;
        return;
    }
    Output &out = output.out;
    // The JSON shape is {"index": {...}, "text": "...", "rows": [...]}, and the text is echoed as
    // typed, not upper-cased.
    if (output.format == OutputFormat::Json) {
        QString &text = out.text();
        text.append(u'{');
        AppendJsonIndex(text, facts);
        text.append(QLatin1String(", \"text\": "));
        AppendJsonString(text, searchText);
        text.append(QLatin1String(", \"rows\": "));
        WriteJsonRows(out, indexGrid, rows);
        text.append(QLatin1String("}\n"));
    } else {
        WriteTable(out, output.format, IndexRowTable(indexGrid, rows));
    }
    // Writes what is still buffered; WriteJsonRows may already have flushed full blocks while
    // appending rows.
    out.Flush();
}
