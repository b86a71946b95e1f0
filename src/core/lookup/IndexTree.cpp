/*
 * Builds the haplogroup tree of an index grid in four passes that must run in this order.
 * readGroups makes a node for each distinct haplogroup text's base. placeNodes adds the trunk's
 * nodes and gives every node but the root a parent. orderNodes sorts children by name and numbers
 * the nodes depth first. orderRows then files the rows by that numbering. Children and rows are
 * each one flat array sliced by a start array, so a span costs two lookups.
 */
#include "core/lookup/IndexTree.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/text/AutomaticSort.h"
#include "core/text/Trim.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

// The root's name when no trunk names it.
QString namesOnlyRoot()
{
    return QCoreApplication::translate("IndexTree", "Root");
}

} // namespace

IndexTree::IndexTree(const SnpGrid &indexGrid, const TrunkReading &trunk)
    : m_trunkNote(trunk.note), m_followsNamesAlone(trunk.trunk.root.isEmpty())
{
    // The root is made first, so it takes index kRoot (0); with no trunk root it takes the
    // translated name.
    addNode(trunk.trunk.root.isEmpty() ? namesOnlyRoot() : trunk.trunk.root);
    // Each trunk entry names a child and a parent, so it can add at most two nodes; that bound
    // sizes the reservations.
    readGroups(indexGrid, 2 * trunk.trunk.parents.size());
    placeNodes(trunk.trunk);
    orderNodes();
    orderRows();
}

// An equal name returns its existing node, so each name has one node; the table's key views the
// string held in the node, not the argument.
int IndexTree::addNode(const QString &name)
{
    const auto found = m_nodeOfName.find(name);
    if (found != m_nodeOfName.end())
        return found->second;
    const int added = NodeCount();
    Node node;
    node.name = name;
    m_nodes.push_back(std::move(node));
    m_nodeOfName.emplace(m_nodes.back().name, added);
    return added;
}

void IndexTree::readGroups(const SnpGrid &indexGrid, std::size_t trunkNodes)
{
    const int rowCount = indexGrid.RowCount();
    // At least one slot, so row 0 (never read as data) has an entry even for an empty grid.
    m_rowGroup.assign(static_cast<std::size_t>(std::max(rowCount, 1)), kNoNode);

    // One pass numbers the distinct texts in the order they first come, keyed by views of
    // the grid's own cells: no copies, and one table of them however many rows there are.
    std::vector<QStringView> texts;
    {
        TextMap<int> numberOfText;
        for (int row = 1; row < rowCount; ++row) {
            const QStringView text = TrimControls(indexGrid.CellView(SnpColumn::Haplogroup, row));
            if (text.isEmpty())
                continue;
            const auto [found, added] = numberOfText.try_emplace(text, static_cast<int>(texts.size()));
            if (added)
                texts.push_back(text);
            m_rowGroup[row] = found->second;
        }
    }

    // The table is gone by now, and the nodes are made in room taken once: no table or
    // vector of them grows by doubling beside its old copy.
    const std::size_t mostNodes = m_nodes.size() + texts.size() + trunkNodes;
    m_nodes.reserve(mostNodes);
    m_nodeOfName.reserve(mostNodes);
    m_groups.reserve(texts.size());
    for (const QStringView text : texts) {
        const QStringView base = AnnotationBase(text);
        // Example: "R1b~" gives base "R1b" and annotated true. "R1b" and "R1b~" stay two groups
        // but share the one node of "R1b".
        m_groups.push_back({addNode(base.toString()), base.size() != text.size()});
    }
}

void IndexTree::placeNodes(const TreeTrunk &trunk)
{
    QHash<int, int> trunkParent;
    for (const auto &[haplogroup, parent] : trunk.parents) {
        const int node = addNode(haplogroup);
        trunkParent.insert(node, addNode(parent));
    }
    // Trunk entries were added above, so a node that only the names place can still find a trunk
    // node among its levels; the root keeps kNoNode as its parent.
    for (int node = kRoot + 1; node < NodeCount(); ++node) {
        Node &placed = m_nodes[node];
        const auto fromTrunk = trunkParent.constFind(node);
        if (fromTrunk != trunkParent.constEnd()) {
            placed.parent = *fromTrunk;
            placed.parentFromTrunk = true;
            continue;
        }
        const QList<QStringView> levels = HaplogroupLevels(placed.name);
        placed.parent = kRoot;
        placed.skippedLevels = static_cast<int>(std::max<qsizetype>(levels.size() - 1, 0));
        // Walks from the level just above the name towards the root and takes the nearest one that
        // is a node. Example: five levels with a node at index 2 gives skippedLevels 5-2-2 = 1,
        // the level at index 3; with none found, the parent is the root and all four levels above
        // count as skipped.
        for (qsizetype level = levels.size() - 2; level >= 0; --level) {
            const auto parent = m_nodeOfName.find(levels[level]);
            if (parent != m_nodeOfName.end()) {
                placed.parent = parent->second;
                placed.skippedLevels = static_cast<int>(levels.size() - 2 - level);
                break;
            }
        }
    }
}

void IndexTree::orderNodes()
{
    // Children in the window's order of their names: the nodes sorted once, then dealt out
    // to their parents.
    std::vector<QStringView> names;
    names.reserve(m_nodes.size());
    for (const Node &node : m_nodes)
        names.push_back(node.name);
    const std::vector<quint32> sorted = AutomaticSortOrder(names);

    // Counting sort: each parent's child count goes to slot parent+1, and the running sum turns
    // the counts into start positions.
    m_childStart.assign(m_nodes.size() + 1, 0);
    for (const Node &node : m_nodes) {
        if (node.parent != kNoNode)
            ++m_childStart[node.parent + 1];
    }
    for (std::size_t node = 0; node < m_nodes.size(); ++node)
        m_childStart[node + 1] += m_childStart[node];
    // Only the root has no parent, so there are NodeCount()-1 children in all.
    m_children.resize(m_nodes.size() - 1);
    std::vector<int> filled(m_childStart.begin(), m_childStart.end() - 1);
    // Dealt out in sorted order, so each parent's run comes out sorted without a sort of its own.
    for (const quint32 node : sorted) {
        const int parent = m_nodes[node].parent;
        if (parent != kNoNode)
            m_children[filled[parent]++] = static_cast<int>(node);
    }

    // Depth-first from the root: a node's place in the tree's order, its depth and the
    // size of its subtree.
    int nextOrder = 0;
    // Each entry holds a node and how many of its children have been pushed so far. The reference
    // taken below is not used after push_back, which may move the stack.
    std::vector<std::pair<int, int>> stack{{kRoot, 0}};
    m_nodes[kRoot].order = nextOrder++;
    while (!stack.empty()) {
        auto &[node, nextChild] = stack.back();
        // All children are done, so the subtree size is final and is added into the parent, which
        // is now on top of the stack.
        if (m_childStart[node] + nextChild == m_childStart[node + 1]) {
            const int done = node;
            stack.pop_back();
            if (!stack.empty())
                m_nodes[stack.back().first].subtreeSize += m_nodes[done].subtreeSize;
            continue;
        }
        const int child = m_children[m_childStart[node] + nextChild++];
        m_nodes[child].order = nextOrder++;
        m_nodes[child].depth = m_nodes[node].depth + 1;
        stack.push_back({child, 0});
    }
}

void IndexTree::orderRows()
{
    // Per row only the small per-group arrays are touched, not the nodes.
    const std::size_t nodeCount = m_nodes.size();
    std::vector<int> orderOfGroup(m_groups.size());
    for (std::size_t group = 0; group < m_groups.size(); ++group)
        orderOfGroup[group] = m_nodes[m_groups[group].node].order;
    std::vector<int> firstRowOfGroup(m_groups.size(), 0);
    m_rowStart.assign(nodeCount + 1, 0);
    const int rowCount = static_cast<int>(m_rowGroup.size());
    // Going backwards, each group's last write is its smallest row. Counts go to slot order+1 for
    // the prefix sum below.
    for (int row = rowCount - 1; row >= 1; --row) {
        const int group = m_rowGroup[row];
        if (group == kNoNode)
            continue;
        ++m_rowStart[orderOfGroup[group] + 1];
        firstRowOfGroup[group] = row;
    }
    // A node's first row: its first plain one, else its first annotated one.
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const int row = firstRowOfGroup[group];
        const bool annotated = m_groups[group].annotated;
        Node &node = m_nodes[m_groups[group].node];
        // Example: a node with group R1b~ first at row 5 and group R1b first at row 9 ends with
        // row 9, because a plain row beats an annotated one. Between two rows of the same kind,
        // the smaller row wins.
        const bool earlier = node.firstRow == 0 || (node.firstRowAnnotated && !annotated)
                          || (node.firstRowAnnotated == annotated && row < node.firstRow);
        if (row > 0 && earlier) {
            node.firstRow = row;
            node.firstRowAnnotated = annotated;
        }
    }
    // The starts are by order, so a subtree's subtreeSize consecutive orders own one unbroken run
    // of m_rowOrder.
    for (std::size_t order = 0; order < nodeCount; ++order)
        m_rowStart[order + 1] += m_rowStart[order];
    m_rowOrder.resize(m_rowStart[nodeCount]);
    std::vector<int> filled(m_rowStart.begin(), m_rowStart.end() - 1);
    // Filled forward, so each node's rows keep index order.
    for (int row = 1; row < rowCount; ++row) {
        const int group = m_rowGroup[row];
        if (group != kNoNode)
            m_rowOrder[filled[orderOfGroup[group]]++] = row;
    }
}

IndexTree::Span IndexTree::Children(int node) const
{
    const int *children = m_children.data();
    return {children + m_childStart[node], children + m_childStart[node + 1]};
}

QStringList IndexTree::SkippedLevels(int node) const
{
    QStringList skipped;
    const Node &shown = m_nodes[node];
    if (shown.skippedLevels == 0)
        return skipped;
    const QList<QStringView> levels = HaplogroupLevels(shown.name);
    // The skipped levels sit just before the name's own level. Example: with skippedLevels 2 and
    // six levels, they are indices 3 and 4.
    for (qsizetype level = levels.size() - 1 - shown.skippedLevels; level < levels.size() - 1; ++level)
        skipped.append(levels[level].toString());
    return skipped;
}

std::vector<int> IndexTree::PathFromRoot(int node) const
{
    // Each step up lowers the depth by one, so the walk fills the path from the node's slot down
    // to slot 0, the root.
    std::vector<int> path(static_cast<std::size_t>(m_nodes[node].depth) + 1);
    for (int step = node; step != kNoNode; step = m_nodes[step].parent)
        path[m_nodes[step].depth] = step;
    return path;
}

int IndexTree::NodeOfHaplogroup(QStringView haplogroup) const
{
    const QStringView text = TrimControls(haplogroup);
    if (text.isEmpty())
        return kNoNode;
    // Trimmed and stripped of the annotation, just as readGroups keyed the nodes.
    const auto found = m_nodeOfName.find(AnnotationBase(text));
    return found == m_nodeOfName.end() ? kNoNode : found->second;
}

int IndexTree::NodeOfRow(int row) const
{
    // Row 0, and rows outside the grid as it was when the tree was built, answer kNoNode instead
    // of being read out of range.
    if (row <= 0 || row >= static_cast<int>(m_rowGroup.size()) || m_rowGroup[row] == kNoNode)
        return kNoNode;
    return m_groups[m_rowGroup[row]].node;
}

bool IndexTree::RowIsAnnotated(int row) const
{
    if (row <= 0 || row >= static_cast<int>(m_rowGroup.size()) || m_rowGroup[row] == kNoNode)
        return false;
    return m_groups[m_rowGroup[row]].annotated;
}

IndexTree::Span IndexTree::RowsAt(int node) const
{
    const int order = m_nodes[node].order;
    const int *rows = m_rowOrder.data();
    return {rows + m_rowStart[order], rows + m_rowStart[order + 1]};
}

IndexTree::Span IndexTree::RowsAtOrBelow(int node) const
{
    const Node &top = m_nodes[node];
    const int *rows = m_rowOrder.data();
    // This works because orderNodes numbers a subtree's nodes consecutively from its top's order.
    return {rows + m_rowStart[top.order], rows + m_rowStart[top.order + top.subtreeSize]};
}
