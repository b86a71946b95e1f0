/*
 * Adapts an SnpGrid to Qt's table model by shifting rows by one, since grid row 0 holds the
 * titles. The grid's own signals drive the model: its update bracket becomes a reset, and a single
 * cell change becomes a header or cell update. The view reads cells, titles and flags back through
 * the grid on demand.
 */
#include "gui/ui/SnpGridModel.h"

#include "core/index/SnpGrid.h"

SnpGridModel::SnpGridModel(SnpGrid &grid, QObject *parent)
    : QAbstractTableModel(parent), m_grid(grid)
{
    connect(&m_grid, &SnpGrid::aboutToChange, this, &SnpGridModel::beginResetModel);
    connect(&m_grid, &SnpGrid::changed, this, &SnpGridModel::endResetModel);
    connect(&m_grid, &SnpGrid::cellChanged, this, &SnpGridModel::onCellChanged);
}

int SnpGridModel::rowCount(const QModelIndex &parent) const
{
    // A grid with no rows or with titles only gives 0 model rows; for example, RowCount 5 gives 4
    // model rows.
    return parent.isValid() ? 0 : std::max(m_grid.RowCount() - 1, 0);
}

int SnpGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.ColumnCount();
}

QVariant SnpGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Model row r reads grid row r + 1.
    return m_grid.Cells(index.column(), index.row() + 1);
}

QVariant SnpGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return m_grid.Cells(section, 0);
}

Qt::ItemFlags SnpGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_grid.IsColumnReadOnly(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void SnpGridModel::onCellChanged(int column, int row)
{
    // A title cell has no model index, so its change is reported as a header change instead.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    const QModelIndex cell = index(row - 1, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}
