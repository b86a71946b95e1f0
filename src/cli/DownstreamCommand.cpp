#include "cli/DownstreamCommand.h"

#include "cli/CommandIndex.h"
#include "cli/CommandOutput.h"
#include "cli/IndexFacts.h"
#include "cli/IndexRows.h"
#include "cli/ListInput.h"
#include "cli/LookupMessages.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/DownstreamIndex.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/SnpLookup.h"
#include "core/text/AutomaticSort.h"
#include "core/text/Trim.h"

#include <QHash>
#include <QLocale>

#include <optional>

namespace {

QStringList namesToLookUp(const CommandLine &line)
{
    QStringList names;
    if (line.operands.isEmpty()) {
        if (ListComesFromTerminal(QString()))
            throw UsageError(QStringLiteral("no names given (as operands or on standard input)"));
        names = NamesOfLines(ReadListText(QString()));
        if (names.isEmpty())
            throw KelvError(QStringLiteral("standard input holds no names"));
        return names;
    }
    for (const QString &operand : line.operands) {
        const QStringView name = TrimControls(operand);
        if (name.isEmpty())
            throw UsageError(QStringLiteral("an empty name"));
        names.append(name.toString());
    }
    return names;
}

// A list as the output shows it, without the name column, and with the title line in the
// table format or when one name is looked up; rowEnds holds the position after each row.
// downstreamRows counts every index row downstream of the haplogroup, those past the cut of a
// long list included.
struct ListText
{
    QString text;
    std::vector<qsizetype> rowEnds;
    std::size_t downstreamRows = 0;

    bool isCut() const { return downstreamRows > std::size_t(kDownstreamRowLimit - 1); }
};

// The lists of the distinct haplogroups, each made and written out once however many names
// share it, and kept only until the last of those names is written. A single list is made by
// the window's own lookup; several are read off a DownstreamIndex, which gives the same rows
// in the same order at a fraction of the cost. With --tree and the index's tree, the lists
// are the subtrees of that tree instead.
class ListTexts
{
public:
    ListTexts(SnpGrid &indexGrid, const QStringList &haplogroups, const std::vector<int> &idOfName, bool tree,
              const IndexTree *indexTree, OutputFormat format, bool several)
        : m_grid(indexGrid), m_haplogroups(haplogroups), m_tree(tree), m_indexTree(tree ? indexTree : nullptr),
          m_format(format), m_several(several), m_texts(haplogroups.size()), m_usesLeft(haplogroups.size(), 0)
    {
        for (const int id : idOfName) {
            if (id >= 0)
                ++m_usesLeft[id];
        }
        if (haplogroups.size() > 1 && !m_indexTree)
            m_index.emplace(indexGrid);
    }

    const ListText &take(int id)
    {
        std::optional<ListText> &list = m_texts[id];
        if (!list) {
            const QString &haplogroup = m_haplogroups[id];
            // A list of the tree is never cut, so it counts no rows past a cut.
            if (m_indexTree) {
                list = render(m_grid, subtreeRows(id));
            } else {
                list = m_index ? render(m_grid, m_index->Rows(haplogroup, m_tree)) : renderWindowList(id);
                list->downstreamRows =
                    m_index ? m_index->CountRows(haplogroup) : CountDownstreamRows(m_grid, haplogroup);
            }
        }
        return *list;
    }

    void release(int id)
    {
        if (--m_usesLeft[id] == 0)
            m_texts[id].reset();
    }

private:
    // Every row at or below the haplogroup in the tree, sorted by haplogroup as the window
    // sorts, rows of one haplogroup in index order; none for a SNP without a haplogroup.
    std::vector<int> subtreeRows(int id) const
    {
        const int node = m_indexTree->NodeOfHaplogroup(m_haplogroups[id]);
        if (node == IndexTree::kNoNode)
            return {};
        const IndexTree::Span subtree = m_indexTree->RowsAtOrBelow(node);
        std::vector<QStringView> haplogroups;
        haplogroups.reserve(subtree.size());
        for (const int row : subtree)
            haplogroups.push_back(m_grid.CellView(SnpColumn::Haplogroup, row));
        std::vector<int> rows;
        rows.reserve(subtree.size());
        for (const quint32 position : AutomaticSortOrder(haplogroups))
            rows.push_back(subtree.begin()[position]);
        return rows;
    }

    ListText renderWindowList(int id)
    {
        SnpGrid resultGrid;
        const QString &haplogroup = m_haplogroups[id];
        FillDownstreamList(m_grid, resultGrid, haplogroup);
        resultGrid.SetSortColumn(ColumnIndex(SnpColumn::Haplogroup));
        std::vector<int> rows;
        for (int row = 1; row < resultGrid.RowCount(); ++row) {
            if (!m_tree || LiesAtOrBelow(resultGrid.CellView(SnpColumn::Haplogroup, row), haplogroup))
                rows.push_back(row);
        }
        return render(resultGrid, rows);
    }

    ListText render(const SnpGrid &grid, const std::vector<int> &rows) const
    {
        ListText list;
        list.rowEnds.reserve(rows.size());
        const AfterRow noteRowEnd = [&list] { list.rowEnds.push_back(list.text.size()); };
        if (m_format == OutputFormat::Json)
            AppendJsonRows(list.text, grid, rows, noteRowEnd);
        else
            AppendTable(list.text, m_format, IndexRowTable(grid, rows), !m_several || m_format == OutputFormat::Table,
                        noteRowEnd);
        return list;
    }

    SnpGrid &m_grid;
    QStringList m_haplogroups;
    bool m_tree;
    const IndexTree *m_indexTree;
    OutputFormat m_format;
    bool m_several;
    std::optional<DownstreamIndex> m_index;
    std::vector<std::optional<ListText>> m_texts;
    std::vector<int> m_usesLeft;
};

} // namespace

void RunDownstream(const CommandLine &line, CommandOutput &output)
{
    const QStringList names = namesToLookUp(line);
    CommandIndex index(line, line.tree);
    WriteDownstream(index.Grid(), index.Facts(), names, line.tree, output);
}

void WriteDownstream(SnpGrid &indexGrid, const IndexFacts &facts, const QStringList &names, bool tree,
                     CommandOutput &output)
{
    const std::vector<SnpMatch> matches = LookUpSnps(indexGrid, names);
    ReportLookups(names, matches, indexGrid, output);

    QStringList haplogroups;
    QHash<QString, int> idOfHaplogroup;
    std::vector<int> idOfName;
    for (const SnpMatch &match : matches) {
        if (match.row == 0) {
            idOfName.push_back(-1);
            continue;
        }
        const QString haplogroup = indexGrid.Cells(SnpColumn::Haplogroup, match.row);
        auto id = idOfHaplogroup.constFind(haplogroup);
        if (id == idOfHaplogroup.constEnd()) {
            id = idOfHaplogroup.insert(haplogroup, static_cast<int>(haplogroups.size()));
            haplogroups.append(haplogroup);
        }
        idOfName.push_back(id.value());
    }
    const bool several = names.size() > 1;
    ListTexts texts(indexGrid, haplogroups, idOfName, tree, facts.tree, output.format, several);

    Output &out = output.out;
    QString &text = out.text();
    const bool nameColumn = several && (output.format == OutputFormat::Tsv || output.format == OutputFormat::Csv);
    if (several && output.format == OutputFormat::Json)
        text.append(u'[');
    if (nameColumn)
        WriteTable(out, output.format, IndexRowTable(indexGrid, {}, names.front()));
    bool first = true;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (idOfName[i] < 0)
            continue;
        const int row = matches[i].row;
        const ListText &list = texts.take(idOfName[i]);
        if (list.isCut()) {
            const QLocale english(QLocale::English, QLocale::UnitedStates);
            PrintMessage(QStringLiteral("%1: list cut at the first %2 of %3 SNPs downstream, in index order")
                             .arg(ShownName(names[i]), english.toString(kDownstreamRowLimit - 1),
                                  english.toString(qulonglong(list.downstreamRows))));
        }
        switch (output.format) {
        case OutputFormat::Table:
            if (!first)
                text.append(u'\n');
            text.append(QStringLiteral("%1 (%2): %3 SNPs\n")
                            .arg(indexGrid.Cells(SnpColumn::Snp, row), indexGrid.Cells(SnpColumn::Haplogroup, row))
                            .arg(list.rowEnds.size()));
            text.append(list.text);
            break;
        case OutputFormat::Tsv:
        case OutputFormat::Csv:
            if (!nameColumn) {
                text.append(list.text);
                break;
            }
            for (std::size_t k = 0; k < list.rowEnds.size(); ++k) {
                const qsizetype start = k == 0 ? 0 : list.rowEnds[k - 1];
                AppendTableCell(text, output.format, names[i]);
                text.append(output.format == OutputFormat::Csv ? u',' : u'\t');
                text.append(QStringView(list.text).sliced(start, list.rowEnds[k] - start));
                out.FlushIfFull();
            }
            break;
        case OutputFormat::Json:
            if (several)
                text.append(first ? QLatin1String("\n") : QLatin1String(",\n"));
            AppendJsonListHead(text, facts, names[i], indexGrid, row, list.isCut());
            text.append(list.text);
            text.append(u'}');
            break;
        }
        texts.release(idOfName[i]);
        first = false;
        out.FlushIfFull();
    }
    if (output.format == OutputFormat::Json && (several || !first))
        text.append(several ? QLatin1String("\n]\n") : QLatin1String("\n"));
    out.Flush();
}
