#pragma once

#include <QTreeView>

#include <vector>

// The tree panel's view: a tree view whose Enter, like a double-click, asks for the current
// node to be looked up, and goes no further, so that the window does not take it as the
// lookup of the entry box. Other keys work as in any tree view.
class HaplogroupTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit HaplogroupTreeView(QWidget *parent = nullptr);

    // Expands the items, laying the view out once for all of them rather than once each.
    void expandEach(const std::vector<QModelIndex> &indexes);

signals:
    void lookUpRequested(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
