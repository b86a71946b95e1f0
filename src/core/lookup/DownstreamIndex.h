#pragma once

#include <QStringView>

#include <cstddef>
#include <utility>
#include <vector>

class SnpGrid;

// The rows of an index ordered by haplogroup once, so that the downstream list of any
// haplogroup is read off that order instead of being gathered and sorted anew: worth it when
// many lists are wanted from one index. The grid must not change while the index is used.
class DownstreamIndex
{
public:
    explicit DownstreamIndex(const SnpGrid &indexGrid);

    // The downstream list of the haplogroup as the result grid holds it after a lookup: the
    // rows that FillDownstreamList copies (DownstreamRowsInIndexOrder), in the order in which
    // sorting them by haplogroup leaves them. With tree, only the rows whose haplogroup lies
    // at or below it (see LiesAtOrBelow).
    std::vector<int> Rows(QStringView haplogroup, bool tree) const;

    // How many index rows are downstream of the haplogroup, as CountDownstreamRows counts them.
    std::size_t CountRows(QStringView haplogroup) const;

private:
    std::vector<int> rowsByScan(QStringView haplogroup, bool tree) const;
    // The ranks of the haplogroups downstream of the haplogroup: [first, last).
    std::pair<std::size_t, std::size_t> groupRange(QStringView haplogroup) const;

    const SnpGrid &m_grid;
    // The distinct haplogroups (views of the grid's cells) in sort order, and where the rows
    // of each begin in m_order.
    std::vector<QStringView> m_haplogroups;
    std::vector<int> m_groupStart;
    // Every data row, by haplogroup, rows of one haplogroup in index order.
    std::vector<int> m_order;
    std::vector<bool> m_emptySnp;
    // Some haplogroup is a number, which sorts by value: the lists are then gathered and
    // sorted one by one.
    bool m_byScan = false;
};
