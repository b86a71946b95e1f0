#pragma once

#include "core/lookup/TerminalHaplogroup.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class HaplogroupTreeModel;
class HaplogroupTreeView;
class IndexTree;
class QLabel;
class SnpGrid;

// The panel beside the grids that shows the haplogroup tree of the loaded index: at its top
// the path from the root to the looked-up SNP's haplogroup, each level a link that selects it
// in the tree; a line saying that the tree follows the names alone, where no trunk was read;
// and the tree itself. Enter or a double-click on a node asks for its first SNP to be looked
// up. Test results mark the path to their terminal haplogroup and the nodes of their SNPs.
class HaplogroupTreePanel : public QWidget
{
    Q_OBJECT

public:
    explicit HaplogroupTreePanel(const SnpGrid &indexGrid, QWidget *parent = nullptr);
    ~HaplogroupTreePanel() override;

    // Shows the tree of the index grid as it is now; null empties the panel, which must be
    // done before the grid changes, while the tree it shows still exists.
    void setTree(const IndexTree *tree);
    // Expands to and selects the haplogroup of the looked-up SNP's row in the index grid and
    // shows its path. Before a tree is set, the row waits for it.
    void showLookedUp(int row);
    // No SNP is shown: the path line empties.
    void clearLookedUp();
    // Expands to the node, selects it and scrolls it into view, its name at the left.
    void selectNode(int node);

    HaplogroupTreeModel *model() const { return m_model.get(); }
    HaplogroupTreeView *view() const { return m_view; }
    QLabel *pathLine() const { return m_pathLine; }

public slots:
    // Marks the path from the root to the terminal haplogroup (to each branch alike, when the
    // results point to several), that haplogroup, and the nodes of the positive and of the
    // negative results, replacing the marks of the last call; then expands to and selects the
    // terminal haplogroup (the first branch, when there are several). Before a tree is set,
    // the results wait for it; a new load drops them.
    void showTestResults(const std::vector<ResolvedResult> &results, const TerminalVerdict &verdict);

signals:
    // The first SNP of a node on which Enter was pressed or that was double-clicked.
    void lookUpRequested(const QString &snp);

private:
    struct TestResults
    {
        std::vector<ResolvedResult> results;
        TerminalVerdict verdict;
    };

    void markTestResults(const TestResults &marked);
    void showPath(int node);
    void selectLevel(const QString &link);
    void requestLookUp(const QModelIndex &index);

    const SnpGrid &m_grid;
    QLabel *m_pathLine = nullptr;
    QLabel *m_namesAloneNote = nullptr;
    HaplogroupTreeView *m_view = nullptr;
    std::unique_ptr<HaplogroupTreeModel> m_model;
    int m_lookedUpRow = 0;
    // Results given before the tree was set.
    std::optional<TestResults> m_waitingResults;
};
