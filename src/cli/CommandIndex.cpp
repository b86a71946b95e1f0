#include "cli/CommandIndex.h"

#include "cli/CommandLine.h"
#include "cli/IndexSource.h"
#include "cli/Messages.h"
#include "core/lookup/IndexTree.h"

namespace {

// With --verbose, tells on standard error which index was read and which trunk the tree
// stands on: "kelv-lookup: index SNP-Index.csv of 2015-11-26".
void reportIndexRead(const CommandLine &line, const IndexFacts &facts)
{
    if (!line.verbose)
        return;
    PrintError(QStringLiteral("index %1 of %2").arg(ShownName(facts.fileName), facts.date));
    if (facts.tree)
        PrintError(facts.tree->TrunkNote());
    else if (line.byName)
        PrintError(QStringLiteral("The tree follows the haplogroup names alone (--by-name)."));
}

} // namespace

CommandIndex::CommandIndex(const CommandLine &line, bool readsTree)
{
    const QString path = LoadChosenIndex(m_loaded, line.indexPath);
    // The tree stands on the trunk read for this index (see ReadTrunkFor).
    if (readsTree && !line.byName)
        m_loaded.BuildTree(path);
    m_facts = FactsOfIndex(path, m_loaded.Tree());
    reportIndexRead(line, m_facts);
}
