#include "gui/ui/HaplogroupTreePanel.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/IndexTree.h"
#include "gui/ui/HaplogroupTreeModel.h"
#include "gui/ui/HaplogroupTreeView.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPanelWidth = 240;
constexpr int kIndentation = 10;

} // namespace

HaplogroupTreePanel::HaplogroupTreePanel(const SnpGrid &indexGrid, QWidget *parent)
    : QWidget(parent), m_grid(indexGrid)
{
    setObjectName(QStringLiteral("treePanel"));
    setFixedWidth(kPanelWidth);

    m_pathLine = new QLabel(this);
    m_pathLine->setObjectName(QStringLiteral("lblTreePath"));
    m_pathLine->setTextFormat(Qt::RichText);
    m_pathLine->setWordWrap(false);
    m_pathLine->setMargin(2);
    // Tab reaches each level in turn, and Enter on one selects it.
    m_pathLine->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_pathLine->setAccessibleName(tr("Path from the root"));
    m_pathLine->setToolTip(tr("Levels in italics are named by no row of the index."));
    m_pathLine->hide();
    connect(m_pathLine, &QLabel::linkActivated, this, &HaplogroupTreePanel::selectLevel);

    m_namesAloneNote = new QLabel(this);
    m_namesAloneNote->setObjectName(QStringLiteral("lblTreeNote"));
    // One line, however long the reason: the whole of it is in the tooltip.
    m_namesAloneNote->setWordWrap(false);
    m_namesAloneNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_namesAloneNote->hide();

    m_view = new HaplogroupTreeView(this);
    m_view->setObjectName(QStringLiteral("tvHaplogroupTree"));
    m_view->setIndentation(kIndentation);
    m_view->setAccessibleName(tr("Haplogroup tree"));
    connect(m_view, &HaplogroupTreeView::lookUpRequested, this, &HaplogroupTreePanel::requestLookUp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pathLine);
    layout->addWidget(m_namesAloneNote);
    layout->addWidget(m_view, 1);
}

HaplogroupTreePanel::~HaplogroupTreePanel() = default;

void HaplogroupTreePanel::setTree(const IndexTree *tree)
{
    // The view lets go of the old model's items while the old tree still answers for them.
    QItemSelectionModel *oldSelection = m_view->selectionModel();
    if (oldSelection)
        oldSelection->clear();
    std::unique_ptr<HaplogroupTreeModel> oldModel = std::move(m_model);
    m_pathLine->clear();
    m_pathLine->hide();
    if (!tree) {
        m_view->setModel(nullptr);
        delete oldSelection;
        m_namesAloneNote->hide();
        m_lookedUpRow = 0;
        m_waitingResults.reset();
        return;
    }
    m_model = std::make_unique<HaplogroupTreeModel>(*tree, m_grid);
    m_view->setModel(m_model.get());
    delete oldSelection;
    m_view->expand(m_model->indexOfNode(IndexTree::kRoot));
    m_namesAloneNote->setText(tree->TrunkNote());
    m_namesAloneNote->setToolTip(tree->TrunkNote());
    m_namesAloneNote->setVisible(tree->FollowsNamesAlone());
    if (m_lookedUpRow != 0)
        showLookedUp(m_lookedUpRow);
    if (m_waitingResults) {
        markTestResults(*m_waitingResults);
        m_waitingResults.reset();
    }
}

void HaplogroupTreePanel::showLookedUp(int row)
{
    m_lookedUpRow = row;
    if (!m_model)
        return;
    const int node = m_model->tree().NodeOfRow(row);
    if (node == IndexTree::kNoNode) {
        m_pathLine->clear();
        m_pathLine->hide();
        return;
    }
    // The path line first: its height takes from the tree's, into which the node is scrolled.
    showPath(node);
    selectNode(node);
}

void HaplogroupTreePanel::clearLookedUp()
{
    m_lookedUpRow = 0;
    m_pathLine->clear();
    m_pathLine->hide();
}

void HaplogroupTreePanel::showTestResults(const std::vector<ResolvedResult> &results, const TerminalVerdict &verdict)
{
    TestResults marked{results, verdict};
    if (!m_model) {
        m_waitingResults = std::move(marked);
        return;
    }
    markTestResults(marked);
}

void HaplogroupTreePanel::markTestResults(const TestResults &marked)
{
    const IndexTree &tree = m_model->tree();
    std::vector<HaplogroupTreeModel::Marks> marks(static_cast<std::size_t>(tree.NodeCount()),
                                                  HaplogroupTreeModel::NoMark);
    for (const ResolvedResult &result : marked.results) {
        if (result.row <= 0 || result.row >= m_grid.RowCount())
            continue;
        const int node = tree.NodeOfRow(result.row);
        if (node != IndexTree::kNoNode)
            marks[node] |= result.positive ? HaplogroupTreeModel::PositiveResult : HaplogroupTreeModel::NegativeResult;
    }
    const QStringList terminals =
        marked.verdict.terminal.isEmpty() ? marked.verdict.ambiguous : QStringList{marked.verdict.terminal};
    std::vector<int> terminalNodes;
    for (const QString &haplogroup : terminals) {
        const int node = tree.NodeOfHaplogroup(haplogroup);
        if (node == IndexTree::kNoNode)
            continue;
        for (const int level : tree.PathFromRoot(node))
            marks[level] |= HaplogroupTreeModel::OnTerminalPath;
        marks[node] |= HaplogroupTreeModel::Terminal;
        terminalNodes.push_back(node);
    }
    m_model->setMarks(std::move(marks));
    // Every branch is opened; the first is selected.
    for (auto node = terminalNodes.rbegin(); node != terminalNodes.rend(); ++node)
        selectNode(*node);
}

void HaplogroupTreePanel::selectNode(int node)
{
    const std::vector<int> path = m_model->tree().PathFromRoot(node);
    std::vector<QModelIndex> above;
    for (std::size_t level = 0; level + 1 < path.size(); ++level)
        above.push_back(m_model->indexOfNode(path[level]));
    m_view->expandEach(above);
    const QModelIndex index = m_model->indexOfNode(node);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(index);
    // A deep node lies to the right of a narrow panel, beyond what scrollTo brings into view
    // (the tree's one column as a whole): the view scrolls sideways as far as the node's text
    // needs to be seen whole, and never so far that its start is hidden.
    const QRect item = m_view->visualRect(index);
    const int textEnd = item.left() + m_view->sizeHintForIndex(index).width();
    int shift = std::max(textEnd - m_view->viewport()->width(), 0);
    shift = std::min(shift, item.left() - kIndentation);
    QScrollBar *sideways = m_view->horizontalScrollBar();
    sideways->setValue(sideways->value() + shift);
}

// Each level a link to its node, root first; a level of the name that no row names stands
// between its neighbours in italics, as no link. The lines are broken here, after an arrow,
// to the panel's width: a label's own wrapping of links misjudges their width.
void HaplogroupTreePanel::showPath(int node)
{
    const IndexTree &tree = m_model->tree();
    QFont italic = m_pathLine->font();
    italic.setItalic(true);
    const QFontMetrics plainMetrics(m_pathLine->font());
    const QFontMetrics italicMetrics(italic);
    const QString arrow = QStringLiteral(" → ");
    const int arrowWidth = plainMetrics.horizontalAdvance(arrow);
    // A broken line ends in an arrow, for which room is kept.
    const int room = kPanelWidth - 2 * m_pathLine->margin() - arrowWidth;

    QString text;
    int lineWidth = 0;
    const auto add = [&](const QString &level, const QString &markup, const QFontMetrics &metrics) {
        const int width = metrics.horizontalAdvance(level);
        if (!text.isEmpty() && lineWidth + arrowWidth + width <= room) {
            text += arrow;
            lineWidth += arrowWidth;
        } else if (!text.isEmpty()) {
            text += QStringLiteral(" →<br>");
            lineWidth = 0;
        }
        text += markup;
        lineWidth += width;
    };
    for (const int level : tree.PathFromRoot(node)) {
        for (const QString &skipped : tree.SkippedLevels(level))
            add(skipped, QStringLiteral("<i>%1</i>").arg(skipped.toHtmlEscaped()), italicMetrics);
        add(tree.Name(level), QStringLiteral("<a href=\"%1\">%2</a>").arg(level).arg(tree.Name(level).toHtmlEscaped()),
            plainMetrics);
    }
    m_pathLine->setText(text);
    m_pathLine->show();
    layout()->activate();
}

void HaplogroupTreePanel::selectLevel(const QString &link)
{
    bool isNumber = false;
    const int node = link.toInt(&isNumber);
    if (m_model && isNumber && node >= 0 && node < m_model->tree().NodeCount())
        selectNode(node);
}

void HaplogroupTreePanel::requestLookUp(const QModelIndex &index)
{
    const QString snp = m_model ? m_model->firstSnp(m_model->nodeOf(index)) : QString();
    if (!snp.isEmpty())
        emit lookUpRequested(snp);
}
