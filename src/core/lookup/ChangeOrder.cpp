/*
 * Sorts the positions of changes by one column, comparing kinds by their enum values and texts
 * code unit by code unit, with ties kept in input order.
 */
#include "core/lookup/ChangeOrder.h"

#include <algorithm>
#include <numeric>

namespace {

QStringView textOf(const IndexChange &change, ChangeColumn column)
{
    return column == ChangeColumn::Snp ? change.snp
         : column == ChangeColumn::OldHaplogroup ? change.oldHaplogroup
                                                 : change.newHaplogroup;
}

// -1, 0 or 1 as a comes before, with or after b in the column, ascending.
int compareIn(const IndexChange &a, const IndexChange &b, ChangeColumn column)
{
    if (column == ChangeColumn::Change)
        return int(a.kind) < int(b.kind) ? -1 : int(a.kind) > int(b.kind) ? 1 : 0;
    const int compared = textOf(a, column).compare(textOf(b, column));
    return compared < 0 ? -1 : compared > 0 ? 1 : 0;
}

} // namespace

std::vector<int> ChangeOrder(const std::vector<IndexChange> &changes, ChangeColumn column, Qt::SortOrder order)
{
    std::vector<int> rows(changes.size());
    std::iota(rows.begin(), rows.end(), 0);
    const int direction = order == Qt::AscendingOrder ? 1 : -1;
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int compared = compareIn(changes[std::size_t(a)], changes[std::size_t(b)], column) * direction;
        // Ties fall back to position, unaffected by direction, which makes the order total and
        // stable under std::sort; e.g. two Added changes at 5 and 2 come out 2, 5 whether
        // ascending or descending.
        return compared != 0 ? compared < 0 : a < b;
    });
    return rows;
}
