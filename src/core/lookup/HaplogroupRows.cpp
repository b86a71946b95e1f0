#include "core/lookup/HaplogroupRows.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupTree.h"

std::vector<int> RowsOfHaplogroup(const SnpGrid &indexGrid, QStringView haplogroup)
{
    std::vector<int> rows;
    const int rowCount = indexGrid.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        // The lengths first: most rows differ there, and that test is inline.
        const QStringView cell = indexGrid.CellView(SnpColumn::Haplogroup, row);
        if (cell.size() == haplogroup.size() && cell == haplogroup)
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> UpstreamRows(const SnpGrid &indexGrid, QStringView haplogroup)
{
    // Every level begins the haplogroup, so a row's haplogroup equals a level exactly when it
    // begins the haplogroup and is as long as that level.
    const QList<QStringView> levels = HaplogroupLevels(haplogroup);
    std::vector<int> levelOfLength(haplogroup.size() + 1, -1);
    for (int level = 0; level < levels.size(); ++level)
        levelOfLength[levels[level].size()] = level;

    std::vector<std::vector<int>> rowsOfLevel(levels.size());
    const int rowCount = indexGrid.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        const QStringView cell = indexGrid.CellView(SnpColumn::Haplogroup, row);
        if (cell.size() > haplogroup.size())
            continue;
        const int level = levelOfLength[cell.size()];
        if (level >= 0 && haplogroup.left(cell.size()) == cell)
            rowsOfLevel[level].push_back(row);
    }
    std::vector<int> path;
    for (const std::vector<int> &rows : rowsOfLevel)
        path.insert(path.end(), rows.begin(), rows.end());
    return path;
}
