#include "cli/UpstreamCommand.h"

#include "cli/CommandOutput.h"
#include "cli/IndexRows.h"
#include "cli/IndexSource.h"
#include "cli/LookupMessages.h"
#include "cli/Output.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupRows.h"
#include "core/lookup/SnpLookup.h"
#include "core/text/Trim.h"

void RunUpstream(const CommandLine &line, CommandOutput &output)
{
    const QString name = TrimControls(line.operands.front()).toString();
    if (name.isEmpty())
        throw UsageError(QStringLiteral("an empty name"));
    SnpGrid indexGrid;
    LoadChosenIndex(indexGrid, line.indexPath);
    WriteUpstream(indexGrid, name, output);
}

void WriteUpstream(const SnpGrid &indexGrid, const QString &name, CommandOutput &output)
{
    const std::vector<SnpMatch> matches = LookUpSnps(indexGrid, {name});
    ReportLookups({name}, matches, indexGrid, output);
    const int row = matches.front().row;
    if (row == 0)
        return;
    const QStringView snp = indexGrid.CellView(SnpColumn::Snp, row);
    const QStringView haplogroup = indexGrid.CellView(SnpColumn::Haplogroup, row);
    const std::vector<int> path = UpstreamRows(indexGrid, haplogroup);

    Output &out = output.out;
    QString &text = out.text();
    switch (output.format) {
    case OutputFormat::Table:
        text.append(QStringLiteral("%1 (%2): %3 SNPs from the root\n").arg(snp, haplogroup).arg(path.size()));
        WriteTable(out, output.format, IndexRowTable(indexGrid, path));
        break;
    case OutputFormat::Tsv:
    case OutputFormat::Csv:
        WriteTable(out, output.format, IndexRowTable(indexGrid, path));
        break;
    case OutputFormat::Json:
        AppendJsonListHead(text, name, indexGrid, row);
        WriteJsonRows(out, indexGrid, path);
        text.append(QLatin1String("}\n"));
        break;
    }
    out.Flush();
}
