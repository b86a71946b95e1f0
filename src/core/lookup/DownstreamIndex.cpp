#include "core/lookup/DownstreamIndex.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/AutomaticCompare.h"
#include "core/lookup/AutomaticSort.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/SnpNameKey.h"

#include <algorithm>

namespace {

constexpr std::size_t kListLimit = kDownstreamRowLimit - 1;

bool beginsWith(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()) == prefix;
}

// The last row a list keeps: of the first kListLimit rows in index order, the last whose SNP
// cell is not empty; the rows after it are the empty ones at the end that the list drops.
int lastKeptRow(std::vector<int> rows, const std::vector<bool> &emptySnp)
{
    if (rows.size() > kListLimit) {
        std::nth_element(rows.begin(), rows.begin() + (kListLimit - 1), rows.end());
        rows.resize(kListLimit);
    }
    int last = 0;
    for (const int row : rows) {
        if (!emptySnp[row])
            last = std::max(last, row);
    }
    return last;
}

// Numbers the distinct texts in the order they first come: an open-addressing table that
// grows with the number of distinct texts, not of rows, so that it stays in the cache. Each
// distinct text is copied into one compact store, against which the rows are compared: the
// rows' own copies lie all over the index and would cost a cache miss each.
class DistinctTexts
{
public:
    DistinctTexts() { m_slots.assign(1024, Slot()); }

    int numberOf(QStringView text)
    {
        const quint64 hash = HashUpperAtoZ(text);
        const auto check = static_cast<quint32>(hash >> 32);
        const std::size_t mask = m_slots.size() - 1;
        std::size_t index = hash & mask;
        while (m_slots[index].number >= 0) {
            const Slot &slot = m_slots[index];
            if (slot.check == check && sameText(stored(slot.number), text))
                return slot.number;
            index = (index + 1) & mask;
        }
        const int number = static_cast<int>(m_spans.size());
        m_slots[index] = {number, check};
        m_spans.push_back({m_store.size(), text.size()});
        m_store.append(text);
        m_hashes.push_back(hash);
        if (2 * m_spans.size() > m_slots.size())
            grow();
        return number;
    }

    // The store of the texts, and each text as a view of it; the views live as long as the
    // store is neither changed nor destroyed.
    QString takeStore(std::vector<QStringView> &texts)
    {
        QString store = std::move(m_store);
        for (const Span &span : m_spans)
            texts.push_back(QStringView(store).sliced(span.offset, span.length));
        return store;
    }

private:
    struct Slot
    {
        int number = -1;
        quint32 check = 0;
    };
    struct Span
    {
        qsizetype offset;
        qsizetype length;
    };

    QStringView stored(int number) const
    {
        return QStringView(m_store).sliced(m_spans[number].offset, m_spans[number].length);
    }

    // A plain loop: the library's comparison is a call, and this runs for every row.
    static bool sameText(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    void grow()
    {
        m_slots.assign(2 * m_slots.size(), Slot());
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t number = 0; number < m_spans.size(); ++number) {
            std::size_t index = m_hashes[number] & mask;
            while (m_slots[index].number >= 0)
                index = (index + 1) & mask;
            m_slots[index] = {static_cast<int>(number), static_cast<quint32>(m_hashes[number] >> 32)};
        }
    }

    std::vector<Slot> m_slots;
    QString m_store;
    std::vector<Span> m_spans;
    std::vector<quint64> m_hashes;
};

} // namespace

DownstreamIndex::DownstreamIndex(const SnpGrid &indexGrid) : m_grid(indexGrid)
{
    const int rowCount = indexGrid.RowCount();
    m_emptySnp.assign(std::max(rowCount, 1), false);
    std::vector<int> groupOfRow(std::max(rowCount, 1), 0);
    std::vector<int> rowsInGroup;
    DistinctTexts groups;
    for (int row = 1; row < rowCount; ++row) {
        m_emptySnp[row] = indexGrid.CellView(SnpColumn::Snp, row).isEmpty();
        const int group = groups.numberOf(indexGrid.CellView(SnpColumn::Haplogroup, row));
        if (static_cast<std::size_t>(group) == rowsInGroup.size())
            rowsInGroup.push_back(0);
        ++rowsInGroup[group];
        groupOfRow[row] = group;
    }
    std::vector<QStringView> distinct;
    m_store = groups.takeStore(distinct);
    m_byScan = std::any_of(distinct.begin(), distinct.end(),
                           [](QStringView haplogroup) { return AutomaticNumber(haplogroup).has_value(); });
    if (m_byScan)
        return;

    // Code-unit order, in which the haplogroups that begin with a text follow each other.
    const std::vector<quint32> sorted = AutomaticSortOrder(distinct);
    // A counting sort of the rows by the rank of their haplogroup keeps index order within it.
    m_groupStart.assign(distinct.size() + 1, 0);
    std::vector<int> nextOfGroup(distinct.size());
    for (std::size_t rank = 0; rank < sorted.size(); ++rank) {
        m_haplogroups.push_back(distinct[sorted[rank]]);
        nextOfGroup[sorted[rank]] = m_groupStart[rank];
        m_groupStart[rank + 1] = m_groupStart[rank] + rowsInGroup[sorted[rank]];
    }
    m_order.resize(rowCount > 0 ? rowCount - 1 : 0);
    for (int row = 1; row < rowCount; ++row)
        m_order[nextOfGroup[groupOfRow[row]]++] = row;
}

std::vector<int> DownstreamIndex::Rows(QStringView haplogroup, bool tree) const
{
    if (m_byScan)
        return rowsByScan(haplogroup, tree);
    const auto first = std::lower_bound(m_haplogroups.begin(), m_haplogroups.end(), haplogroup,
                                        [](QStringView a, QStringView b) { return a.compare(b) < 0; });
    const auto last = std::partition_point(first, m_haplogroups.end(),
                                           [haplogroup](QStringView text) { return beginsWith(text, haplogroup); });
    const auto lo = static_cast<std::size_t>(first - m_haplogroups.begin());
    const auto hi = static_cast<std::size_t>(last - m_haplogroups.begin());
    const auto begin = m_order.begin() + m_groupStart[lo];
    const auto end = m_order.begin() + m_groupStart[hi];
    const int lastKept = lastKeptRow(std::vector<int>(begin, end), m_emptySnp);

    std::vector<int> rows;
    for (std::size_t rank = lo; rank < hi; ++rank) {
        if (tree && !LiesAtOrBelow(m_haplogroups[rank], haplogroup))
            continue;
        for (int i = m_groupStart[rank]; i < m_groupStart[rank + 1]; ++i) {
            if (m_order[i] <= lastKept)
                rows.push_back(m_order[i]);
        }
    }
    return rows;
}

std::vector<int> DownstreamIndex::rowsByScan(QStringView haplogroup, bool tree) const
{
    std::vector<int> matching;
    const int rowCount = m_grid.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        if (beginsWith(m_grid.CellView(SnpColumn::Haplogroup, row), haplogroup))
            matching.push_back(row);
    }
    const int lastKept = lastKeptRow(matching, m_emptySnp);
    std::vector<int> rows;
    std::vector<QStringView> haplogroups;
    for (const int row : matching) {
        if (row > lastKept)
            break;
        rows.push_back(row);
        haplogroups.push_back(m_grid.CellView(SnpColumn::Haplogroup, row));
    }
    std::vector<int> sorted;
    for (const quint32 position : AutomaticSortOrder(haplogroups)) {
        if (!tree || LiesAtOrBelow(haplogroups[position], haplogroup))
            sorted.push_back(rows[position]);
    }
    return sorted;
}
