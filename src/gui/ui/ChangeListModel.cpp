/*
 * Keeps one comparison's changes with two lists of positions into them: m_ordered holds every
 * change in sort order, and m_shown holds those the haplogroup filter keeps, in that same order.
 * Each change of data, filter or sort rebuilds them inside a model reset or layout change, and a
 * view's row is mapped to its change through m_shown.
 */
#include "gui/ui/ChangeListModel.h"

#include "core/lookup/ChangeOrder.h"

#include <numeric>

ChangeListModel::ChangeListModel(HaplogroupsAtOrBelow atOrBelow, QObject *parent)
    : QAbstractTableModel(parent)
    , m_atOrBelow(std::move(atOrBelow))
{
}

void ChangeListModel::setChanges(IndexDiff diff, ChangeHaplogroups haplogroups)
{
    beginResetModel();
    m_diff = std::move(diff);
    m_haplogroups = std::move(haplogroups);
    // The order comes first, because narrowRows filters m_ordered and must see the new one.
    orderRows();
    narrowRows();
    endResetModel();
}

IndexDiff ChangeListModel::takeChanges()
{
    beginResetModel();
    IndexDiff taken = std::move(m_diff);
    // A moved-from object is only left valid, so it is emptied explicitly.
    m_diff = {};
    m_haplogroups = {};
    m_ordered.clear();
    m_shown.clear();
    endResetModel();
    return taken;
}

void ChangeListModel::setHaplogroupFilter(const QString &haplogroup)
{
    // The same text returns early, as a reset would drop the view's current cell and selection for
    // nothing.
    if (haplogroup == m_haplogroup)
        return;
    beginResetModel();
    m_haplogroup = haplogroup;
    narrowRows();
    endResetModel();
}

void ChangeListModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the table leaves the order as it is.
    if (column < 0 || column >= kChangeColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are noted by change position, because their row numbers index m_shown,
    // which the next steps replace.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> changeOfPersistent;
    changeOfPersistent.reserve(std::size_t(before.size()));
    for (const QModelIndex &index : before)
        changeOfPersistent.push_back(m_shown[std::size_t(index.row())]);
    m_sortColumn = column;
    m_sortOrder = order;
    orderRows();
    narrowRows();
    // The few persistent indexes (the view's current cell and selection) follow their rows.
    if (!before.isEmpty()) {
        // Inverse of m_shown: for m_shown = {4, 0}, change 4 maps to row 0 and change 0 to row 1;
        // a change not shown keeps -1, which index() turns into an invalid index.
        std::vector<int> shownRowOfChange(m_diff.changes.size(), -1);
        for (std::size_t row = 0; row < m_shown.size(); ++row)
            shownRowOfChange[std::size_t(m_shown[row])] = int(row);
        QModelIndexList after;
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(index(shownRowOfChange[std::size_t(changeOfPersistent[std::size_t(i)])], before[i].column()));
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ChangeListModel::orderRows()
{
    // With no sort column the order is 0, 1, 2, …, the comparison's own.
    if (m_sortColumn < 0) {
        m_ordered.resize(m_diff.changes.size());
        std::iota(m_ordered.begin(), m_ordered.end(), 0);
        return;
    }
    m_ordered = ChangeOrder(m_diff.changes, ChangeColumn(m_sortColumn), m_sortOrder);
}

void ChangeListModel::narrowRows()
{
    m_shown = ChangesUnderHaplogroup(m_haplogroups, m_ordered, m_haplogroup, m_atOrBelow);
}

int ChangeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ChangeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kChangeColumnCount;
}

QVariant ChangeListModel::data(const QModelIndex &index, int role) const
{
    // IndexIsValid checks the row and column against this model, so the m_shown and changes
    // lookups stay in range.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return ChangeCellText(m_diff.changes[std::size_t(m_shown[std::size_t(index.row())])], ChangeColumn(index.column()));
}

QVariant ChangeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header and any section outside the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kChangeColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A first click on a title sorts ascending, whatever the style's habit.
    if (role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder;
    if (role != Qt::DisplayRole)
        return {};
    return ChangeColumnTitle(ChangeColumn(section));
}
