#pragma once

#include "core/lookup/ChangeFilter.h"
#include "core/lookup/ChangeHaplogroups.h"
#include "core/lookup/ChangeTable.h"

#include <QAbstractTableModel>

#include <vector>

// Shows the changes between two indexes as a table of the columns ChangeColumn names, narrowed
// to the changes under one haplogroup and sorted by one column. The sort orders all the
// changes once; the filter then keeps that order, so narrowing the list is one pass over it.
class ChangeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // `atOrBelow` says which haplogroups lie under the filter's.
    explicit ChangeListModel(HaplogroupsAtOrBelow atOrBelow, QObject *parent = nullptr);

    // Shows new changes, sorted as before and narrowed by the same haplogroup; `haplogroups`
    // are those of the changes.
    void setChanges(IndexDiff diff, ChangeHaplogroups haplogroups);
    // Empties the list and hands over the changes it showed.
    IndexDiff takeChanges();
    void setHaplogroupFilter(const QString &haplogroup);

    const std::vector<IndexChange> &changes() const { return m_diff.changes; }
    // The positions in changes() of the rows shown, top to bottom.
    const std::vector<int> &shownRows() const { return m_shown; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void orderRows();
    void narrowRows();

    IndexDiff m_diff;
    ChangeHaplogroups m_haplogroups;
    std::vector<int> m_ordered;
    std::vector<int> m_shown;
    QString m_haplogroup;
    HaplogroupsAtOrBelow m_atOrBelow;
    // Until a column is chosen, the changes keep the comparison's order.
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
