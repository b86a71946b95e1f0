#pragma once

#include <QAbstractTableModel>

class SnpGrid;

// Shows an SnpGrid in a QTableView: grid row 0 (the titles) is the horizontal header and
// grid row r (r >= 1) is model row r - 1. A bulk change inside the grid's update bracket
// becomes one model reset; a single cell written outside a bracket becomes one dataChanged,
// so the view keeps its selection and scroll position.
class SnpGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SnpGridModel(SnpGrid &grid, QObject *parent = nullptr);

    SnpGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void onCellChanged(int column, int row);

    SnpGrid &m_grid;
};
