#include "gui/ui/HaplogroupTreeView.h"

#include <QHeaderView>
#include <QKeyEvent>

HaplogroupTreeView::HaplogroupTreeView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    // Deep nodes scroll sideways rather than squeezing their texts.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click looks the node up, which expands to it anyway.
    setExpandsOnDoubleClick(false);
    connect(this, &QAbstractItemView::doubleClicked, this, &HaplogroupTreeView::lookUpRequested);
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
