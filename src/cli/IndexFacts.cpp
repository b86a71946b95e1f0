#include "cli/IndexFacts.h"

#include "cli/CommandLine.h"
#include "cli/JsonText.h"
#include "cli/Messages.h"
#include "core/lookup/IndexTree.h"

#include <QDateTime>
#include <QFileInfo>

IndexFacts FactsOfIndex(const QString &path, const IndexTree *tree)
{
    const QFileInfo file(path);
    return {file.fileName(), file.lastModified().toUTC().toString(QStringLiteral("yyyy-MM-dd")), tree};
}

std::optional<IndexTree> TreeForCommand(const CommandLine &line, const SnpGrid &indexGrid, const QString &path)
{
    if (line.byName)
        return std::nullopt;
    return std::make_optional<IndexTree>(indexGrid, ReadTrunkFor(path));
}

void ReportIndexRead(const CommandLine &line, const IndexFacts &facts)
{
    if (!line.verbose)
        return;
    PrintError(QStringLiteral("index %1 of %2").arg(ShownName(facts.fileName), facts.date));
    if (facts.tree)
        PrintError(facts.tree->TrunkNote());
    else if (line.byName)
        PrintError(QStringLiteral("The tree follows the haplogroup names alone (--by-name)."));
}

void AppendJsonIndex(QString &text, const IndexFacts &facts)
{
    text.append(QLatin1String("\"index\": {\"file\": "));
    AppendJsonString(text, facts.fileName);
    text.append(QLatin1String(", \"date\": "));
    AppendJsonString(text, facts.date);
    text.append(QLatin1String(", \"trunk\": "));
    AppendJsonStringOrNull(text, facts.tree ? facts.tree->TrunkNote() : QString());
    text.append(u'}');
}
