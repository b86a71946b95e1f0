#pragma once

#include "core/lookup/TreeTrunk.h"

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class SnpGrid;

// The haplogroup tree of one index. Its nodes are the haplogroups that the index names and
// those of the trunk, under one root. A node's parent is the trunk's where the trunk lists
// the node; otherwise the nearest of the node's name levels (see HaplogroupLevels) that is
// itself a node; otherwise the root. An annotated haplogroup ("R1b (Investigation)",
// "R1b~", see AnnotationBase) is no node: its rows belong to the node it annotates.
//
// Built once after a load, it reads the grid only while it is built and keeps no reference
// to it, so it can be built on a worker; its answers hold for the grid as it was then.
// Every node has its children, its rows and the rows of its whole subtree at hand, so that a
// view can expand it lazily.
class IndexTree
{
public:
    static constexpr int kRoot = 0;
    static constexpr int kNoNode = -1;

    // A run of positions (nodes or rows) held by the tree.
    struct Span
    {
        const int *first = nullptr;
        const int *last = nullptr;

        const int *begin() const { return first; }
        const int *end() const { return last; }
        int size() const { return static_cast<int>(last - first); }
        bool empty() const { return first == last; }
    };

    // Builds the tree of the grid's data rows on the trunk that was read for it.
    IndexTree(const SnpGrid &indexGrid, const TrunkReading &trunk);
    // Moved, never copied: the table of names refers to the names the nodes hold.
    IndexTree(IndexTree &&) = default;
    IndexTree &operator=(IndexTree &&) = default;
    IndexTree(const IndexTree &) = delete;
    IndexTree &operator=(const IndexTree &) = delete;

    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    const QString &Name(int node) const { return m_nodes[node].name; }
    // kNoNode for the root.
    int Parent(int node) const { return m_nodes[node].parent; }
    // The node's place in the tree's order: depth first, a node before its children.
    int Order(int node) const { return m_nodes[node].order; }
    // The root's depth is 0.
    int Depth(int node) const { return m_nodes[node].depth; }
    // In the order in which the window sorts haplogroups.
    Span Children(int node) const;
    // Whether the trunk gave the node its parent.
    bool ParentFromTrunk(int node) const { return m_nodes[node].parentFromTrunk; }
    // The levels of the node's name between its parent and itself that are no node, root
    // first ("R1b1a2a1a2c" for R1b1a2a1a2c1 under R1b1a2a1a2 when no row names it): the
    // places where the path passes a level that the index does not hold.
    QStringList SkippedLevels(int node) const;
    // The nodes from the root down to the node, both included.
    std::vector<int> PathFromRoot(int node) const;
    bool IsAtOrBelow(int lower, int upper) const
    {
        return m_nodes[lower].order >= m_nodes[upper].order
            && m_nodes[lower].order < m_nodes[upper].order + m_nodes[upper].subtreeSize;
    }

    // The node of a haplogroup (blanks at both ends ignored, an annotation taken off);
    // kNoNode when the tree has none.
    int NodeOfHaplogroup(QStringView haplogroup) const;
    // The node under which a data row is filed; kNoNode for a row without a haplogroup.
    int NodeOfRow(int row) const;
    // Whether the row's haplogroup carries an annotation.
    bool RowIsAnnotated(int row) const;

    // The data rows filed under the node, annotated ones included, in index order.
    Span RowsAt(int node) const;
    // The data rows of the node's whole subtree: node by node in the tree's order (a node
    // before its children), each node's rows in index order.
    Span RowsAtOrBelow(int node) const;
    // The first row in index order filed under the node without an annotation, else the
    // first annotated one; 0 when no row is filed under it.
    int FirstRow(int node) const { return m_nodes[node].firstRow; }

    // Which trunk the tree stands on, or that it follows the names alone, in one line.
    const QString &TrunkNote() const { return m_trunkNote; }
    // Whether no trunk was read, so that every parent comes from the names.
    bool FollowsNamesAlone() const { return m_followsNamesAlone; }

private:
    struct Node
    {
        QString name;
        int parent = kNoNode;
        int depth = 0;
        // Position in the tree's order (a node before its subtree) and the subtree's size.
        int order = 0;
        int subtreeSize = 1;
        int firstRow = 0;
        bool firstRowAnnotated = false;
        int skippedLevels = 0;
        bool parentFromTrunk = false;
    };

    // Hashes and compares texts as views, so that a name is looked up without a copy.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const
        {
            return absl::Hash<absl::string_view>()(absl::string_view(reinterpret_cast<const char *>(text.utf16()),
                                                                     static_cast<std::size_t>(text.size()) * 2));
        }
    };
    struct TextEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a.size() == b.size() && a == b; }
    };
    template <typename Value>
    using TextMap = absl::flat_hash_map<QStringView, Value, TextHash, TextEqual>;

    // A distinct haplogroup text of the index: the node it belongs to, and whether it
    // carries an annotation.
    struct Group
    {
        int node = kNoNode;
        bool annotated = false;
    };

    int addNode(const QString &name);
    // trunkNodes: at most how many nodes the trunk adds.
    void readGroups(const SnpGrid &indexGrid, std::size_t trunkNodes);
    void placeNodes(const TreeTrunk &trunk);
    void orderNodes();
    void orderRows();

    std::vector<Node> m_nodes;
    std::vector<int> m_children;
    std::vector<int> m_childStart;
    std::vector<Group> m_groups;
    // The group of each row (kNoNode for row 0 and rows without a haplogroup).
    std::vector<int> m_rowGroup;
    // The rows by node in the tree's order, and where each node's rows begin there, by
    // position in the tree's order.
    std::vector<int> m_rowOrder;
    std::vector<int> m_rowStart;
    // Keyed by views of the names the nodes hold, which stay where they are when the
    // nodes move.
    TextMap<int> m_nodeOfName;
    QString m_trunkNote;
    bool m_followsNamesAlone = false;
};
