#pragma once

#include <QAbstractItemModel>

#include <cstdint>
#include <vector>

class IndexTree;
class SnpGrid;

// The haplogroup tree of an index as an item model of one column: the root as the one
// top-level item, each node's children in the window's order. Nothing is made per node ahead
// of a view's asking, beyond each node's place among its siblings: an item is the node's number,
// and its text is put together when it is shown. A node reads as its name, the first of its
// SNPs and how many more SNPs lie at and below it ("R1b1a2 · M269 +116").
//
// The tree and the grid must outlive the model and stay unchanged while it lives.
class HaplogroupTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        // The node's number in the tree (int).
        NodeRole = Qt::UserRole + 1,
        // The node's marks from test results (Marks).
        MarksRole,
    };
    enum Mark : std::uint8_t {
        NoMark = 0,
        // On the path from the root to the terminal haplogroup (to each branch, when the
        // results point to several alike).
        OnTerminalPath = 1,
        Terminal = 2,
        PositiveResult = 4,
        NegativeResult = 8,
    };
    using Marks = std::uint8_t;

    HaplogroupTreeModel(const IndexTree &tree, const SnpGrid &indexGrid, QObject *parent = nullptr);

    const IndexTree &tree() const { return m_tree; }
    QModelIndex indexOfNode(int node) const;
    // IndexTree::kNoNode for an invalid index.
    int nodeOf(const QModelIndex &index) const;
    // The SNP name of the node's first row; empty when no row is filed under it.
    QString firstSnp(int node) const;

    // Replaces every node's marks, by node number; an empty list clears them.
    void setMarks(std::vector<Marks> marks);
    Marks marksOf(int node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString text(int node) const;
    QString toolTip(int node) const;

    const IndexTree &m_tree;
    const SnpGrid &m_grid;
    // Each node's row among its parent's children.
    std::vector<int> m_rowInParent;
    std::vector<Marks> m_marks;
};
