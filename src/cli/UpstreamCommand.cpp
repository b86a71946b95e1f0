/*
 * Implements the upstream command: it finds one SNP in the index and lists the rows from the root
 * down to its haplogroup. With a tree in the facts, treePath walks the node's path from the root,
 * collecting names, skipped levels and unannotated rows. Without a tree, UpstreamRows gives the
 * rows and the name and level lists stay empty. The output is a heading and a table, a bare table,
 * or a JSON object whose head and rows come before its path fields.
 */
#include "cli/UpstreamCommand.h"

#include "cli/CommandIndex.h"
#include "cli/CommandOutput.h"
#include "cli/IndexFacts.h"
#include "cli/IndexRows.h"
#include "cli/JsonText.h"
#include "cli/LookupMessages.h"
#include "cli/Output.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupRows.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/SnpLookup.h"
#include "core/text/Trim.h"

namespace {

// The path of a SNP through the tree: the haplogroups from the root down, the levels of
// their names that no row holds, and the rows that define them: those filed under an
// annotation ("F (Private)") define nothing and are left out.
struct TreePath
{
    QStringList haplogroups;
    QStringList skipped;
    std::vector<int> rows;
};

TreePath treePath(const IndexTree &tree, QStringView haplogroup)
{
    TreePath path;
    const int node = tree.NodeOfHaplogroup(haplogroup);
    // A haplogroup absent from the tree gives an empty path, so the report says 0 SNPs and shows
    // an empty path.
    if (node == IndexTree::kNoNode)
        return path;
    // Root first; within each step the rows keep the order RowsAt gives.
    for (const int step : tree.PathFromRoot(node)) {
        path.haplogroups.append(tree.Name(step));
        path.skipped.append(tree.SkippedLevels(step));
        for (const int row : tree.RowsAt(step)) {
            if (!tree.RowIsAnnotated(row))
                path.rows.push_back(row);
        }
    }
    return path;
}

} // namespace

void RunUpstream(const CommandLine &line, CommandOutput &output)
{
    // Expects at least one operand. A name that is empty once TrimControls has run is a usage
    // error.
    const QString name = TrimControls(line.operands.front()).toString();
    if (name.isEmpty())
        throw UsageError(QStringLiteral("an empty name"));
    CommandIndex index(line, true);
    WriteUpstream(index.Grid(), index.Facts(), name, output);
}

void WriteUpstream(const SnpGrid &indexGrid, const IndexFacts &facts, const QString &name, CommandOutput &output)
{
    const std::vector<SnpMatch> matches = LookUpSnps(indexGrid, {name});
    ReportLookups({name}, matches, indexGrid, output);
    const int row = matches.front().row;
    // A match row of 0 ends the command right after the lookup report, with no rows written.
    if (row == 0)
        return;
    const QStringView snp = indexGrid.CellView(SnpColumn::Snp, row);
    const QStringView haplogroup = indexGrid.CellView(SnpColumn::Haplogroup, row);
    TreePath path;
    if (facts.tree)
        path = treePath(*facts.tree, haplogroup);
    else
        path.rows = UpstreamRows(indexGrid, haplogroup);

    Output &out = output.out;
    QString &text = out.text();
    switch (output.format) {
    case OutputFormat::Table:
        // %1 and %2 are filled first, then %3 with the row count, e.g. "M269 (R1b): 12 SNPs from
        // the root".
        text.append(QStringLiteral("%1 (%2): %3 SNPs from the root\n").arg(snp, haplogroup).arg(path.rows.size()));
        if (facts.tree) {
            text.append(QStringLiteral("Path: %1\n").arg(path.haplogroups.join(QStringLiteral(" \u2192 "))));
            if (!path.skipped.isEmpty())
                text.append(QStringLiteral("Levels that no row holds: %1\n").arg(path.skipped.join(QLatin1String(", "))));
        }
        WriteTable(out, output.format, IndexRowTable(indexGrid, path.rows));
        break;
    case OutputFormat::Tsv:
    case OutputFormat::Csv:
        WriteTable(out, output.format, IndexRowTable(indexGrid, path.rows));
        break;
    case OutputFormat::Json:
        // AppendJsonListHead opens the object that the "}" below closes. WriteJsonRows is given
        // out so it can flush, and text still refers to out's text afterwards.
        AppendJsonListHead(text, facts, name, indexGrid, row);
        WriteJsonRows(out, indexGrid, path.rows);
        // The path fields come after the rows, and only with a tree.
        if (facts.tree) {
            text.append(QLatin1String(", \"path\": "));
            AppendJsonStringArray(text, path.haplogroups);
            text.append(QLatin1String(", \"skippedLevels\": "));
            AppendJsonStringArray(text, path.skipped);
        }
        text.append(QLatin1String("}\n"));
        break;
    }
    out.Flush();
}
