/*
 * Each model index carries its node number as its internal id; parent() and indexOfNode find a
 * node's row through m_rowInParent, filled once by the constructor. The invisible root has one
 * row, the tree's root, and each node's children follow in the order Children gives. Text,
 * tooltip, font and colour are built on request from the tree, the grid's SNP column and the
 * marks; setMarks replaces the marks and emits a layout change so that the views repaint.
 */
#include "gui/ui/HaplogroupTreeModel.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/IndexTree.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

namespace {

const QColor kPositiveColour(0x1B, 0x7F, 0x1B);
const QColor kNegativeColour(0xB0, 0x00, 0x20);

} // namespace

HaplogroupTreeModel::HaplogroupTreeModel(const IndexTree &tree, const SnpGrid &indexGrid, QObject *parent)
    : QAbstractItemModel(parent), m_tree(tree), m_grid(indexGrid), m_rowInParent(tree.NodeCount(), 0)
{
    // A child's row is its position in its parent's list; the root is nobody's child and keeps 0,
    // which is its row at the top level.
    for (int node = 0; node < tree.NodeCount(); ++node) {
        int row = 0;
        for (const int child : tree.Children(node))
            m_rowInParent[child] = row++;
    }
}

QModelIndex HaplogroupTreeModel::indexOfNode(int node) const
{
    // A node number outside the tree gives an invalid index.
    if (node < 0 || node >= m_tree.NodeCount())
        return {};
    return createIndex(m_rowInParent[node], 0, quintptr(node));
}

int HaplogroupTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<int>(index.internalId()) : IndexTree::kNoNode;
}

QString HaplogroupTreeModel::firstSnp(int node) const
{
    const int row = m_tree.FirstRow(node);
    // A first row of 0 counts as no row filed, giving an empty name.
    return row == 0 ? QString() : m_grid.Cells(SnpColumn::Snp, row);
}

void HaplogroupTreeModel::setMarks(std::vector<Marks> marks)
{
    // Clearing marks that are already clear emits nothing.
    if (marks.empty() && m_marks.empty())
        return;
    m_marks = std::move(marks);
    // Marks may change anywhere in the tree; the views repaint what they show.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    emit layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

HaplogroupTreeModel::Marks HaplogroupTreeModel::marksOf(int node) const
{
    // The cast turns a negative node into a very large number, so it fails the bound like any node
    // past the list and gets NoMark; a short or empty list is therefore allowed.
    return static_cast<std::size_t>(node) < m_marks.size() ? m_marks[node] : Marks(NoMark);
}

QModelIndex HaplogroupTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // At the top level hasIndex lets only row 0 through, as rowCount gives 1 there; that row is
    // the root.
    if (!parent.isValid())
        return createIndex(row, column, quintptr(IndexTree::kRoot));
    return createIndex(row, column, quintptr(m_tree.Children(nodeOf(parent)).first[row]));
}

QModelIndex HaplogroupTreeModel::parent(const QModelIndex &child) const
{
    const int node = nodeOf(child);
    // The root and an invalid index have no parent.
    if (node == IndexTree::kNoNode || node == IndexTree::kRoot)
        return {};
    return indexOfNode(m_tree.Parent(node));
}

int HaplogroupTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return 1;
    // Only items of column 0 have children.
    if (parent.column() != 0)
        return 0;
    return m_tree.Children(nodeOf(parent)).size();
}

int HaplogroupTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant HaplogroupTreeModel::data(const QModelIndex &index, int role) const
{
    const int node = nodeOf(index);
    if (node == IndexTree::kNoNode)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(node);
    case Qt::ToolTipRole:
        return toolTip(node);
    case NodeRole:
        return node;
    case MarksRole:
        return marksOf(node);
    case Qt::FontRole: {
        const Marks marks = marksOf(node);
        // Nodes on the path and the terminal are bold; only the terminal is also underlined.
        if (!(marks & (OnTerminalPath | Terminal)))
            return {};
        QFont font;
        font.setBold(true);
        font.setUnderline(marks & Terminal);
        return font;
    }
    case Qt::ForegroundRole: {
        const Marks marks = marksOf(node);
        // A negative result on a node that also holds a positive one is the one to see.
        if (marks & NegativeResult)
            return QBrush(kNegativeColour);
        if (marks & PositiveResult)
            return QBrush(kPositiveColour);
        return {};
    }
    default:
        return {};
    }
}

// "R1b1a2 · M269 +116": the other SNPs at and below the node are counted besides the one
// named. A node that no row is filed under names none, and counts all below it. A name that
// skips levels no row names starts with an ellipsis; the tooltip names the levels.
QString HaplogroupTreeModel::text(int node) const
{
    QString shown = m_tree.Name(node);
    if (!m_tree.SkippedLevels(node).isEmpty())
        shown.prepend(QStringLiteral("… "));
    const QString snp = firstSnp(node);
    if (!snp.isEmpty())
        shown += QStringLiteral(" · ") + snp;
    // With 117 rows at or below a node and a first SNP named, 116 others show as "+116"; with no
    // SNP named, all 117 are counted.
    const int others = m_tree.RowsAtOrBelow(node).size() - (snp.isEmpty() ? 0 : 1);
    if (others > 0)
        shown += QStringLiteral(" +") + QLocale().toString(others);
    return shown;
}

QString HaplogroupTreeModel::toolTip(int node) const
{
    QStringList lines;
    lines << tr("SNPs at and below %1: %2").arg(m_tree.Name(node), QLocale().toString(m_tree.RowsAtOrBelow(node).size()));
    const QStringList skipped = m_tree.SkippedLevels(node);
    if (!skipped.isEmpty())
        lines << tr("Levels skipped, which no row of the index names: %1").arg(skipped.join(QStringLiteral(", ")));
    const Marks marks = marksOf(node);
    // A terminal node is described as terminal only, not also as being on the path.
    if (marks & Terminal)
        lines << tr("Terminal haplogroup of the test results");
    else if (marks & OnTerminalPath)
        lines << tr("On the path to the terminal haplogroup");
    if (marks & PositiveResult)
        lines << tr("Holds a positive result");
    if (marks & NegativeResult)
        lines << tr("Holds a negative result");
    return lines.join(u'\n');
}
