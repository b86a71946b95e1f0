#include "core/lookup/IndexDiff.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <absl/container/flat_hash_set.h>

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

// A change as found: its rows in the old and the new index (0 where it has none) and the
// start of the name it shows, by which the changes are sorted before any text is made.
struct FoundChange
{
    NameStart nameStart;
    int oldRow;
    int newRow;

    IndexChange::Kind kind() const
    {
        if (oldRow == 0)
            return IndexChange::Kind::Added;
        return newRow == 0 ? IndexChange::Kind::Removed : IndexChange::Kind::Moved;
    }
};

// The names are shared out between two threads by one bit of their hash, so that each thread
// has a table of half of them to itself.
constexpr int kHalves = 2;

bool inHalf(const HashedSnpName &name, int half)
{
    return int(name.hash >> 63) == half;
}

// Calls visit(row, name) for each data row of the grid that has a name in the half, in index
// order.
template <typename Table, typename Visit>
void forEachNamedRow(const SnpGrid &grid, int half, const Table &table, Visit visit)
{
    ForEachNamePrefetched(
        table, 1, grid.RowCount(), [&grid](int row) { return nameAt(grid, row); },
        [half](const HashedSnpName &name) { return !name.name.isEmpty() && inHalf(name, half); }, visit);
}

// The changes of the names in one half, each group in the order of the rows its names come
// from.
struct FoundInHalf
{
    std::vector<FoundChange> added;
    std::vector<FoundChange> removed;
    std::vector<FoundChange> moved;
};

FoundInHalf findChanges(const SnpGrid &oldGrid, const SnpGrid &newGrid, int half)
{
    // The half's names of both indexes in one table, sized for half of the larger: two revisions
    // of one index share most of their names.
    SnpNameMap<FirstRows> rowsOfName;
    rowsOfName.reserve(std::size_t(std::max({oldGrid.RowCount(), newGrid.RowCount(), kHalves}) / kHalves));
    forEachNamedRow(oldGrid, half, rowsOfName, [&rowsOfName](int row, const HashedSnpName &name) {
        rowsOfName.try_emplace(name, FirstRows{row, 0});
    });
    FoundInHalf found;
    forEachNamedRow(newGrid, half, rowsOfName, [&](int row, const HashedSnpName &hashed) {
        FirstRows &rows = rowsOfName[hashed];
        if (rows.newRow != 0)
            return;
        rows.newRow = row;
        if (rows.oldRow == 0)
            found.added.push_back({NameStart(hashed.name), 0, row});
        else if (oldGrid.CellView(SnpColumn::Haplogroup, rows.oldRow) != newGrid.CellView(SnpColumn::Haplogroup, row))
            found.moved.push_back({NameStart(hashed.name), rows.oldRow, row});
    });
    std::vector<int> removedRows;
    for (const auto &[name, rows] : rowsOfName) {
        if (rows.newRow == 0)
            removedRows.push_back(rows.oldRow);
    }
    std::sort(removedRows.begin(), removedRows.end());
    found.removed.reserve(removedRows.size());
    for (const int row : removedRows)
        found.removed.push_back({NameStart(nameAt(oldGrid, row)), row, 0});
    return found;
}

// A group of changes of both halves, in the order of its rows again.
void appendMerged(std::vector<FoundChange> &to, const std::vector<FoundChange> &a, const std::vector<FoundChange> &b,
                  int FoundChange::*row)
{
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(to),
               [row](const FoundChange &x, const FoundChange &y) { return x.*row < y.*row; });
}

// The positions of the changes, each group (the changes up to the first boundary, between the
// two, and after the second) in code-unit order of the names, which `nameOf` gives by position.
// What is sorted is each change's name start and position, side by side, so that most
// comparisons read no name.
template <typename NameOf>
std::vector<std::size_t> sortedByName(const std::vector<FoundChange> &found, const std::size_t (&boundaries)[2],
                                      NameOf nameOf)
{
    struct SortKey
    {
        NameStart nameStart;
        std::size_t position;
    };
    std::vector<SortKey> keys;
    keys.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        keys.push_back({found[i].nameStart, i});
    const auto byName = [&nameOf](const SortKey &a, const SortKey &b) {
        if (!(a.nameStart == b.nameStart))
            return a.nameStart < b.nameStart;
        return nameOf(a.position) < nameOf(b.position);
    };
    std::sort(keys.begin(), keys.begin() + std::ptrdiff_t(boundaries[0]), byName);
    std::sort(keys.begin() + std::ptrdiff_t(boundaries[0]), keys.begin() + std::ptrdiff_t(boundaries[1]), byName);
    std::sort(keys.begin() + std::ptrdiff_t(boundaries[1]), keys.end(), byName);
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const SortKey &key : keys)
        order.push_back(key.position);
    return order;
}

// Hashes a text: haplogroups are short, so a plain loop costs less than a call to a
// vectorised routine.
std::size_t hashText(QStringView text)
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

// The distinct haplogroups of the changes, each by its position: written one after another into
// one text as they are first met, which the table of positions reads. Packed so, the texts
// that a look-up compares lie close together in memory rather than all over the grids.
class DistinctTexts
{
public:
    static constexpr int kNone = -1;

    explicit DistinctTexts(QString &joined)
        : m_joined(joined)
        , m_positions(0, Hash{this}, Equal{this})
    {
        m_starts.push_back(0);
    }

    int positionOf(QStringView text)
    {
        const auto found = m_positions.find(Text{text, hashText(text)});
        if (found != m_positions.end())
            return *found;
        // Written before the table takes the position, as the table may read it at once.
        const int position = int(m_starts.size()) - 1;
        m_joined.append(text);
        m_starts.push_back(m_joined.size());
        m_positions.insert(position);
        return position;
    }
    QStringView at(int position) const
    {
        const qsizetype start = m_starts[std::size_t(position)];
        return QStringView(m_joined).sliced(start, m_starts[std::size_t(position) + 1] - start);
    }

private:
    // A text looked up, with its hash.
    struct Text
    {
        QStringView text;
        std::size_t hash;
    };
    struct Hash
    {
        using is_transparent = void;
        const DistinctTexts *texts;
        std::size_t operator()(int position) const { return hashText(texts->at(position)); }
        std::size_t operator()(const Text &text) const { return text.hash; }
    };
    struct Equal
    {
        using is_transparent = void;
        const DistinctTexts *texts;
        bool operator()(int a, int b) const { return a == b; }
        bool operator()(int position, const Text &text) const { return equal(texts->at(position), text.text); }
        bool operator()(const Text &text, int position) const { return equal(texts->at(position), text.text); }

        static bool equal(QStringView a, QStringView b)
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

    QString &m_joined;
    // Where each text starts in m_joined, and after the last the end of it.
    std::vector<qsizetype> m_starts;
    absl::flat_hash_set<int, Hash, Equal> m_positions;
};

} // namespace

IndexDiff DiffIndexes(const SnpGrid &oldGrid, const SnpGrid &newGrid)
{
    auto secondHalf = std::async(std::launch::async, [&] { return findChanges(oldGrid, newGrid, 1); });
    const FoundInHalf first = findChanges(oldGrid, newGrid, 0);
    const FoundInHalf second = secondHalf.get();

    // Grouped as added, removed, moved, each group in the order of its rows, so that the grids
    // are read in order when the texts are taken.
    std::vector<FoundChange> found;
    found.reserve(first.added.size() + second.added.size() + first.removed.size() + second.removed.size()
                  + first.moved.size() + second.moved.size());
    appendMerged(found, first.added, second.added, &FoundChange::newRow);
    const std::size_t addedCount = found.size();
    appendMerged(found, first.removed, second.removed, &FoundChange::oldRow);
    const std::size_t movedStart = found.size();
    appendMerged(found, first.moved, second.moved, &FoundChange::newRow);

    // The haplogroups are told apart on a thread of their own while the names are copied and
    // sorted on this one.
    IndexDiff diff;
    DistinctTexts distinct(diff.haplogroups);
    std::vector<int> oldHaplogroups(found.size(), DistinctTexts::kNone);
    std::vector<int> newHaplogroups(found.size(), DistinctTexts::kNone);
    auto haplogroupsTold = std::async(std::launch::async, [&] {
        for (std::size_t i = 0; i < found.size(); ++i) {
            const FoundChange &change = found[i];
            if (change.oldRow != 0)
                oldHaplogroups[i] = distinct.positionOf(oldGrid.CellView(SnpColumn::Haplogroup, change.oldRow));
            if (change.newRow != 0)
                newHaplogroups[i] = distinct.positionOf(newGrid.CellView(SnpColumn::Haplogroup, change.newRow));
        }
    });

    std::vector<qsizetype> nameStarts;
    nameStarts.reserve(found.size() + 1);
    for (const FoundChange &change : found) {
        nameStarts.push_back(diff.names.size());
        diff.names.append(change.newRow != 0 ? nameAt(newGrid, change.newRow) : nameAt(oldGrid, change.oldRow));
    }
    nameStarts.push_back(diff.names.size());
    const auto nameOf = [&](std::size_t position) {
        return QStringView(diff.names).sliced(nameStarts[position], nameStarts[position + 1] - nameStarts[position]);
    };
    const std::vector<std::size_t> order = sortedByName(found, {addedCount, movedStart}, nameOf);

    haplogroupsTold.get();
    const auto haplogroupOf = [&distinct](int position) {
        return position == DistinctTexts::kNone ? QStringView() : distinct.at(position);
    };
    diff.changes.reserve(order.size());
    for (const std::size_t position : order) {
        diff.changes.push_back({found[position].kind(), nameOf(position), haplogroupOf(oldHaplogroups[position]),
                                haplogroupOf(newHaplogroups[position])});
    }
    return diff;
}
