// View | Haplogroup Tree: the tree panel beside the grids, whether it is shown, and what it
// takes from the window and gives back to it.
#include "gui/ui/MainWindow.h"

#include "core/config/ViewSettings.h"
#include "gui/ui/HaplogroupTreePanel.h"

#include <QAction>
#include <QLayout>

void MainWindow::buildTreePanel()
{
    m_treePanel = new HaplogroupTreePanel(m_indexGrid);
    m_treePanel->hide();
    // Taken only once announced, so the window never waits for the build.
    connect(this, &MainWindow::indexTreeBuilt, this, &MainWindow::showIndexTree);
    connect(m_treePanel, &HaplogroupTreePanel::lookUpRequested, this, &MainWindow::lookUpAsTyped);
}

// Shown or hidden as the menu item is now checked, and remembered so for the next start.
void MainWindow::MMViewTreeClick()
{
    const bool shown = m_MMViewTree->isChecked();
    showTreePanel(shown);
    // Without a settings file (its folder could not be made at start-up) it is not kept.
    if (!m_values.iniPath.isEmpty())
        WriteTreePanelShown(m_values.iniPath, shown);
}

void MainWindow::showTreePanel(bool shown)
{
    m_MMViewTree->setChecked(shown);
    m_treePanel->setVisible(shown);
    // Before the first load there is no tree to build: the load will ask for it.
    if (shown && !m_loadedIndexPath.isEmpty())
        requestIndexTree();
    // The grid area changes width with the window's size unchanged: the columns follow it now.
    centralWidget()->layout()->activate();
    FormResize();
}

// Starts building the tree of the loaded index unless it is built or being built; it is
// announced when it is ready.
void MainWindow::requestIndexTree()
{
    if (m_loadedIndex.TreeBuildStarted())
        return;
    m_loadedIndex.BuildTree(m_loadedIndexPath, [this] {
        QMetaObject::invokeMethod(this, &MainWindow::indexTreeBuilt, Qt::QueuedConnection);
    });
}

const IndexTree *MainWindow::indexTree()
{
    requestIndexTree();
    return m_loadedIndex.Tree();
}

void MainWindow::showIndexTree()
{
    m_treePanel->setTree(m_loadedIndex.Tree());
}
