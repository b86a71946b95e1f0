#include "gui/ui/HaplogroupTreeView.h"

#include <QHeaderView>
#include <QKeyEvent>

HaplogroupTreeView::HaplogroupTreeView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    // Deep nodes scroll sideways rather than squeezing their texts.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The column's width is measured on the rows in view only, not on the thousand rows that
    // Qt measures by default each time the items are laid out.
    header()->setResizeContentsPrecision(0);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click looks the node up, which expands to it anyway.
    setExpandsOnDoubleClick(false);
    connect(this, &QAbstractItemView::doubleClicked, this, &HaplogroupTreeView::lookUpRequested);
}

void HaplogroupTreeView::expandEach(const std::vector<QModelIndex> &indexes)
{
    // While a layout is pending, an expansion is only noted.
    scheduleDelayedItemsLayout();
    for (const QModelIndex &index : indexes)
        expand(index);
    executeDelayedItemsLayout();
}

void HaplogroupTreeView::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        event->accept();
        emit lookUpRequested(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}
