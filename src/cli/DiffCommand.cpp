/*
 * Compares two index files and writes the SNPs added, removed and moved, either as a JSON object
 * of three arrays or as a four-column table. RunDiff loads both files with the one WordWrap
 * setting chosen for the first file's path, and WriteDiff hands DiffIndexes's change list to the
 * writer. The JSON form scans the whole list once for each kind; the table form writes each change
 * as one row, in list order.
 */
#include "cli/DiffCommand.h"

#include "cli/CommandOutput.h"
#include "cli/IndexSource.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "cli/TableOutput.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/IndexDiff.h"

namespace {

// The names of the kinds of change, in the order of IndexChange::Kind.
const QString kKindNames[] = {QStringLiteral("added"), QStringLiteral("removed"), QStringLiteral("moved")};

// An empty group is written as "[]"; otherwise each object goes on its own line and the array
// closes with "\n ]". An added SNP shows its new haplogroup, a removed one its old.
void appendJsonGroup(Output &out, const std::vector<IndexChange> &changes, IndexChange::Kind kind)
{
    QString &text = out.text();
    text.append(u'[');
    bool first = true;
    for (const IndexChange &change : changes) {
        if (change.kind != kind)
            continue;
        text.append(first ? QLatin1String("\n  {\"snp\": ") : QLatin1String(",\n  {\"snp\": "));
        first = false;
        AppendJsonString(text, change.snp);
        if (kind == IndexChange::Kind::Moved) {
            text.append(QLatin1String(", \"oldHaplogroup\": "));
            AppendJsonString(text, change.oldHaplogroup);
            text.append(QLatin1String(", \"newHaplogroup\": "));
            AppendJsonString(text, change.newHaplogroup);
        } else {
            text.append(QLatin1String(", \"haplogroup\": "));
            AppendJsonString(text, kind == IndexChange::Kind::Added ? change.newHaplogroup : change.oldHaplogroup);
        }
        text.append(u'}');
        // Flushing after each object keeps the buffer bounded however many changes there are.
        out.FlushIfFull();
    }
    text.append(first ? QLatin1String("]") : QLatin1String("\n ]"));
}

} // namespace

void RunDiff(const CommandLine &line, CommandOutput &output)
{
    // Both files are named on the command line; the settings give only WordWrap.
    const bool wordWrap = ChooseIndex(line.operands[0]).wordWrap;
    // Both indexes stay loaded together, because DiffIndexes reads the two grids side by side.
    LoadedIndex oldIndex;
    LoadIndex(oldIndex, line.operands[0], wordWrap);
    LoadedIndex newIndex;
    LoadIndex(newIndex, line.operands[1], wordWrap);
    WriteDiff(oldIndex.Grid(), newIndex.Grid(), output);
}

void WriteDiff(const SnpGrid &oldGrid, const SnpGrid &newGrid, CommandOutput &output)
{
    const IndexDiff diff = DiffIndexes(oldGrid, newGrid);
    const std::vector<IndexChange> &changes = diff.changes;
    Output &out = output.out;
    // The result has the shape {"added": [...], "removed": [...], "moved": [...]}, each key always
    // present.
    if (output.format == OutputFormat::Json) {
        QString &text = out.text();
        text.append(QLatin1String("{\"added\": "));
        appendJsonGroup(out, changes, IndexChange::Kind::Added);
        text.append(QLatin1String(",\n \"removed\": "));
        appendJsonGroup(out, changes, IndexChange::Kind::Removed);
        text.append(QLatin1String(",\n \"moved\": "));
        appendJsonGroup(out, changes, IndexChange::Kind::Moved);
        text.append(QLatin1String("}\n"));
        out.Flush();
        return;
    }
    TableSource table;
    table.titles = {QStringLiteral("change"), QStringLiteral("snp"), QStringLiteral("old haplogroup"),
                    QStringLiteral("new haplogroup")};
    table.rowCount = static_cast<qsizetype>(changes.size());
    // The lambda holds changes by reference, so it is valid only while diff lives; WriteTable uses
    // it before the function returns.
    table.cell = [&changes](qsizetype row, int column) -> QStringView {
        const IndexChange &change = changes[row];
        switch (column) {
        case 0:
            // The kind's integer value indexes kKindNames, so that array must follow the order of
            // IndexChange::Kind.
            return kKindNames[static_cast<int>(change.kind)];
        case 1:
            return change.snp;
        case 2:
            return change.oldHaplogroup;
        default:
            return change.newHaplogroup;
        }
    };
    // The format chosen among table, tsv and csv decides how WriteTable lays out the rows; the
    // titles form its heading line.
    WriteTable(out, output.format, table);
    out.Flush();
}
