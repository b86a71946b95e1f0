#include "core/lookup/DownstreamIndex.h"

#include "core/index/SnpGrid.h"
#include "core/text/AutomaticCompare.h"
#include "core/text/AutomaticSort.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/SnpNameKey.h"

#include <algorithm>

namespace {

constexpr std::size_t kListLimit = kDownstreamRowLimit - 1;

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

// Texts compared code unit by code unit, hashed with the names' hash (texts that differ only
// in the case of a to z then share a hash, which costs a comparison, not a wrong answer).
using ExactTextNumbers = absl::flat_hash_map<QStringView, int, SnpNameHash>;

} // namespace

DownstreamIndex::DownstreamIndex(const SnpGrid &indexGrid) : m_grid(indexGrid)
{
    const int rowCount = indexGrid.RowCount();
    m_emptySnp.assign(std::max(rowCount, 1), false);
    std::vector<int> groupOfRow(std::max(rowCount, 1), 0);
    std::vector<int> rowsInGroup;
    // The distinct haplogroups, numbered in the order they first come.
    ExactTextNumbers numberOfGroup;
    std::vector<QStringView> distinct;
    for (int row = 1; row < rowCount; ++row) {
        m_emptySnp[row] = indexGrid.CellView(SnpColumn::Snp, row).isEmpty();
        const QStringView haplogroup = indexGrid.CellView(SnpColumn::Haplogroup, row);
        const auto [numbered, isNew] = numberOfGroup.try_emplace(haplogroup, int(distinct.size()));
        if (isNew) {
            distinct.push_back(haplogroup);
            rowsInGroup.push_back(0);
        }
        ++rowsInGroup[numbered->second];
        groupOfRow[row] = numbered->second;
    }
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

std::pair<std::size_t, std::size_t> DownstreamIndex::groupRange(QStringView haplogroup) const
{
    const auto first = std::lower_bound(m_haplogroups.begin(), m_haplogroups.end(), haplogroup,
                                        [](QStringView a, QStringView b) { return a.compare(b) < 0; });
    const auto last = std::partition_point(first, m_haplogroups.end(),
                                           [haplogroup](QStringView text) { return BeginsWithHaplogroup(text, haplogroup); });
    return {std::size_t(first - m_haplogroups.begin()), std::size_t(last - m_haplogroups.begin())};
}

std::vector<int> DownstreamIndex::Rows(QStringView haplogroup, bool tree) const
{
    if (m_byScan)
        return rowsByScan(haplogroup, tree);
    const auto [lo, hi] = groupRange(haplogroup);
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
    const std::vector<int> rows = DownstreamRowsInIndexOrder(m_grid, haplogroup);
    std::vector<QStringView> haplogroups;
    for (const int row : rows)
        haplogroups.push_back(m_grid.CellView(SnpColumn::Haplogroup, row));
    std::vector<int> sorted;
    for (const quint32 position : AutomaticSortOrder(haplogroups)) {
        if (!tree || LiesAtOrBelow(haplogroups[position], haplogroup))
            sorted.push_back(rows[position]);
    }
    return sorted;
}

std::size_t DownstreamIndex::CountRows(QStringView haplogroup) const
{
    if (m_byScan)
        return CountDownstreamRows(m_grid, haplogroup);
    const auto [lo, hi] = groupRange(haplogroup);
    return std::size_t(m_groupStart[hi] - m_groupStart[lo]);
}
