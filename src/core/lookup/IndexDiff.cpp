#include "core/lookup/IndexDiff.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <algorithm>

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

void sortByName(std::vector<IndexChange> &changes)
{
    std::sort(changes.begin(), changes.end(),
              [](const IndexChange &a, const IndexChange &b) { return a.snp < b.snp; });
}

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

    std::vector<IndexChange> added;
    std::vector<IndexChange> removed;
    std::vector<IndexChange> moved;
    forEachNamedRow(newGrid, rowsOfName, [&](int row, const HashedSnpName &hashed) {
        const QStringView name = hashed.name;
        FirstRows &rows = rowsOfName[hashed];
        if (rows.newRow != 0)
            return;
        rows.newRow = row;
        const QStringView newHaplogroup = newGrid.CellView(SnpColumn::Haplogroup, row);
        if (rows.oldRow == 0) {
            added.push_back({IndexChange::Kind::Added, name.toString(), QString(), newHaplogroup.toString()});
            return;
        }
        const QStringView oldHaplogroup = oldGrid.CellView(SnpColumn::Haplogroup, rows.oldRow);
        if (oldHaplogroup != newHaplogroup)
            moved.push_back({IndexChange::Kind::Moved, name.toString(), oldHaplogroup.toString(),
                             newHaplogroup.toString()});
    });
    for (const auto &[name, rows] : rowsOfName) {
        if (rows.newRow == 0)
            removed.push_back({IndexChange::Kind::Removed, name.toString(),
                               oldGrid.CellView(SnpColumn::Haplogroup, rows.oldRow).toString(), QString()});
    }
    sortByName(added);
    sortByName(removed);
    sortByName(moved);
    std::vector<IndexChange> changes = std::move(added);
    changes.insert(changes.end(), removed.begin(), removed.end());
    changes.insert(changes.end(), moved.begin(), moved.end());
    return changes;
}
