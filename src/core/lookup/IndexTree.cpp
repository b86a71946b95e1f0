#include "core/lookup/IndexTree.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/AutomaticSort.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/text/Trim.h"

#include <QCoreApplication>

namespace {

// The root's name when no trunk names it.
QString namesOnlyRoot()
{
    return QCoreApplication::translate("IndexTree", "Root");
}

} // namespace

IndexTree::IndexTree(const SnpGrid &indexGrid, const TrunkReading &trunk) : m_trunkNote(trunk.note)
{
    addNode(trunk.trunk.root.isEmpty() ? namesOnlyRoot() : trunk.trunk.root);
    readGroups(indexGrid);
    placeNodes(trunk.trunk);
    orderNodes();
    orderRows();
}

int IndexTree::addNode(const QString &name)
{
    const auto found = m_nodeOfName.constFind(name);
    if (found != m_nodeOfName.constEnd())
        return *found;
    const int added = NodeCount();
    m_nodeOfName.insert(name, added);
    Node node;
    node.name = name;
    m_nodes.push_back(std::move(node));
    return added;
}

void IndexTree::readGroups(const SnpGrid &indexGrid)
{
    const int rowCount = indexGrid.RowCount();
    m_rowGroup.assign(static_cast<std::size_t>(std::max(rowCount, 1)), kNoNode);
    // Views into the grid, which does not change while the tree is built.
    QHash<QStringView, int> groupOfText;
    QStringView previousText;
    int previousGroup = kNoNode;
    for (int row = 1; row < rowCount; ++row) {
        const QStringView text = TrimControls(indexGrid.CellView(SnpColumn::Haplogroup, row));
        if (text.isEmpty())
            continue;
        if (text.size() != previousText.size() || text != previousText) {
            auto found = groupOfText.find(text);
            if (found == groupOfText.end()) {
                const QStringView base = AnnotationBase(text);
                found = groupOfText.insert(text, static_cast<int>(m_groups.size()));
                m_groups.push_back({addNode(base.toString()), base.size() != text.size()});
            }
            previousText = text;
            previousGroup = *found;
        }
        m_rowGroup[row] = previousGroup;
    }
}

void IndexTree::placeNodes(const TreeTrunk &trunk)
{
    QHash<int, int> trunkParent;
    for (const auto &[haplogroup, parent] : trunk.parents) {
        const int node = addNode(haplogroup);
        trunkParent.insert(node, addNode(parent));
    }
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
        for (qsizetype level = levels.size() - 2; level >= 0; --level) {
            const auto parent = m_nodeOfName.constFind(levels[level].toString());
            if (parent != m_nodeOfName.constEnd()) {
                placed.parent = *parent;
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

    m_childStart.assign(m_nodes.size() + 1, 0);
    for (const Node &node : m_nodes) {
        if (node.parent != kNoNode)
            ++m_childStart[node.parent + 1];
    }
    for (std::size_t node = 0; node < m_nodes.size(); ++node)
        m_childStart[node + 1] += m_childStart[node];
    m_children.resize(m_nodes.size() - 1);
    std::vector<int> filled(m_childStart.begin(), m_childStart.end() - 1);
    for (const quint32 node : sorted) {
        const int parent = m_nodes[node].parent;
        if (parent != kNoNode)
            m_children[filled[parent]++] = static_cast<int>(node);
    }

    // Depth-first from the root: a node's place in the tree's order, its depth and the
    // size of its subtree.
    int nextOrder = 0;
    std::vector<std::pair<int, int>> stack{{kRoot, 0}};
    m_nodes[kRoot].order = nextOrder++;
    while (!stack.empty()) {
        auto &[node, nextChild] = stack.back();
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
    const std::size_t nodeCount = m_nodes.size();
    m_rowStart.assign(nodeCount + 1, 0);
    std::vector<int> firstAnnotated(nodeCount, 0);
    for (int row = 1; row < static_cast<int>(m_rowGroup.size()); ++row) {
        const int group = m_rowGroup[row];
        if (group == kNoNode)
            continue;
        Node &node = m_nodes[m_groups[group].node];
        ++m_rowStart[node.order + 1];
        if (m_groups[group].annotated) {
            if (firstAnnotated[m_groups[group].node] == 0)
                firstAnnotated[m_groups[group].node] = row;
        } else if (node.firstRow == 0) {
            node.firstRow = row;
        }
    }
    for (std::size_t node = 0; node < nodeCount; ++node) {
        if (m_nodes[node].firstRow == 0)
            m_nodes[node].firstRow = firstAnnotated[node];
    }
    for (std::size_t order = 0; order < nodeCount; ++order)
        m_rowStart[order + 1] += m_rowStart[order];
    m_rowOrder.resize(m_rowStart[nodeCount]);
    std::vector<int> filled(m_rowStart.begin(), m_rowStart.end() - 1);
    for (int row = 1; row < static_cast<int>(m_rowGroup.size()); ++row) {
        const int group = m_rowGroup[row];
        if (group != kNoNode)
            m_rowOrder[filled[m_nodes[m_groups[group].node].order]++] = row;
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
    for (qsizetype level = levels.size() - 1 - shown.skippedLevels; level < levels.size() - 1; ++level)
        skipped.append(levels[level].toString());
    return skipped;
}

std::vector<int> IndexTree::PathFromRoot(int node) const
{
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
    return m_nodeOfName.value(AnnotationBase(text).toString(), kNoNode);
}

int IndexTree::NodeOfRow(int row) const
{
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
    return {rows + m_rowStart[top.order], rows + m_rowStart[top.order + top.subtreeSize]};
}
