#include "core/lookup/IndexDiff.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <future>
#include <iterator>

namespace {

QStringView nameAt(const SnpGrid &grid, int row)
{
    return TrimControls(grid.CellView(SnpColumn::Snp, row));
}

// A name's first row in the old index and in the new one; 0 where it has none.
struct FirstRows
{
    int oldRow = 0;
    int newRow = 0;
};

// The first eight code units of a name, packed in order: two names that differ there compare
// as these numbers do (a shorter name is padded with zeros), so that sorting compares the
// texts themselves only for names that share their first eight units.
struct NameStart
{
    quint64 high = 0;
    quint64 low = 0;

    explicit NameStart(QStringView name)
    {
        for (qsizetype i = 0; i < 8; ++i) {
            quint64 &half = i < 4 ? high : low;
            half = (half << 16) | (i < name.size() ? name[i].unicode() : 0u);
        }
    }
    bool operator==(const NameStart &other) const { return high == other.high && low == other.low; }
    bool operator<(const NameStart &other) const { return high != other.high ? high < other.high : low < other.low; }
};

// A change as found, with the start of the name it shows, by which the changes are sorted
// without touching their texts.
struct FoundChange
{
    NameStart nameStart;
    IndexChange change;
};

// Calls visit(row, name) for each data row of the grid that has a name, in index order.
template <typename Table, typename Visit>
void forEachNamedRow(const SnpGrid &grid, const Table &table, Visit visit)
{
    ForEachNamePrefetched(
        table, 1, grid.RowCount(), [&grid](int row) { return nameAt(grid, row); },
        [&visit](int row, const HashedSnpName &name) {
            if (!name.name.isEmpty())
                visit(row, name);
        });
}

// The changes in code-unit order of their names, appended to `changes`. What is sorted is
// each change's name start and position, side by side, so that most comparisons read
// neither the change nor its name.
void appendByName(std::vector<FoundChange> &found, std::vector<IndexChange> &changes)
{
    struct SortKey
    {
        NameStart nameStart;
        int position;
    };
    std::vector<SortKey> keys;
    keys.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        keys.push_back({found[i].nameStart, int(i)});
    std::sort(keys.begin(), keys.end(), [&found](const SortKey &a, const SortKey &b) {
        if (!(a.nameStart == b.nameStart))
            return a.nameStart < b.nameStart;
        return found[std::size_t(a.position)].change.snp < found[std::size_t(b.position)].change.snp;
    });
    changes.reserve(changes.size() + keys.size());
    for (const SortKey &key : keys)
        changes.push_back(std::move(found[std::size_t(key.position)].change));
}

// Hashes and compares texts exactly, in place: haplogroups are short, so a plain loop costs
// less than a call to a vectorised routine.
struct TextHash
{
    std::size_t operator()(QStringView text) const
    {
        quint64 hash = 14695981039346656037ull;
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ull;
        }
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdull;
        hash ^= hash >> 33;
        return std::size_t(hash);
    }
};
struct TextEqual
{
    bool operator()(QStringView a, QStringView b) const
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
};

// One shared copy of each distinct haplogroup: the changes of a large comparison share a few
// tens of thousands of them, so they cost no allocation each.
class SharedTexts
{
public:
    QString of(QStringView text)
    {
        const auto found = m_texts.find(text);
        if (found != m_texts.end())
            return found->second;
        // The key views the copy that the table holds, not the grid the text came from.
        QString copy = text.toString();
        m_texts.emplace(QStringView(copy), copy);
        return copy;
    }

private:
    absl::flat_hash_map<QStringView, QString, TextHash, TextEqual> m_texts;
};

} // namespace

std::vector<IndexChange> DiffIndexes(const SnpGrid &oldGrid, const SnpGrid &newGrid)
{
    // The names of both indexes in one table, sized for the larger: two revisions of one index
    // share most of their names.
    SnpNameMap<FirstRows> rowsOfName;
    rowsOfName.reserve(std::size_t(std::max({oldGrid.RowCount(), newGrid.RowCount(), 1})));
    forEachNamedRow(oldGrid, rowsOfName, [&rowsOfName](int row, const HashedSnpName &name) {
        rowsOfName.try_emplace(name, FirstRows{row, 0});
    });

    // The changes are made while the grids are read in order, which keeps their rows in the
    // caches.
    SharedTexts haplogroups;
    std::vector<FoundChange> added;
    std::vector<FoundChange> moved;
    // Room for the most there can be: pages never written cost no memory.
    added.reserve(std::size_t(newGrid.RowCount()));
    moved.reserve(std::size_t(newGrid.RowCount()));
    forEachNamedRow(newGrid, rowsOfName, [&](int row, const HashedSnpName &hashed) {
        const QStringView name = hashed.name;
        FirstRows &rows = rowsOfName[hashed];
        if (rows.newRow != 0)
            return;
        rows.newRow = row;
        const QStringView newHaplogroup = newGrid.CellView(SnpColumn::Haplogroup, row);
        if (rows.oldRow == 0) {
            added.push_back({NameStart(name),
                             {IndexChange::Kind::Added, name.toString(), QString(), haplogroups.of(newHaplogroup)}});
            return;
        }
        const QStringView oldHaplogroup = oldGrid.CellView(SnpColumn::Haplogroup, rows.oldRow);
        if (oldHaplogroup != newHaplogroup)
            moved.push_back({NameStart(name),
                             {IndexChange::Kind::Moved, name.toString(), haplogroups.of(oldHaplogroup),
                              haplogroups.of(newHaplogroup)}});
    });
    std::vector<int> removedRows;
    for (const auto &[name, rows] : rowsOfName) {
        if (rows.newRow == 0)
            removedRows.push_back(rows.oldRow);
    }
    std::sort(removedRows.begin(), removedRows.end());
    std::vector<FoundChange> removed;
    removed.reserve(removedRows.size());
    for (const int row : removedRows) {
        const QStringView name = nameAt(oldGrid, row);
        removed.push_back({NameStart(name),
                           {IndexChange::Kind::Removed, name.toString(),
                            haplogroups.of(oldGrid.CellView(SnpColumn::Haplogroup, row)), QString()}});
    }

    // Each group is sorted on its own; the removed SNPs on a thread of their own.
    std::vector<IndexChange> removedChanges;
    auto removedSorted = std::async(std::launch::async, [&] { appendByName(removed, removedChanges); });
    std::vector<IndexChange> changes;
    changes.reserve(added.size() + removed.size() + moved.size());
    appendByName(added, changes);
    removedSorted.get();
    std::move(removedChanges.begin(), removedChanges.end(), std::back_inserter(changes));
    appendByName(moved, changes);
    return changes;
}
