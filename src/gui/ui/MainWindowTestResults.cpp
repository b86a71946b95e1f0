// Edit | Test Results: a list of test results read into a terminal haplogroup.
#include "gui/ui/MainWindow.h"

#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/ShowModeless.h"
#include "gui/ui/TestResultsDialog.h"

void MainWindow::MMEditTestResultsClick()
{
    if (!m_testResultsForm) {
        m_testResultsForm = new TestResultsDialog(m_indexGrid, [this] { return indexTree(); }, this);
        // A list read against the index before a load is read again against the new one; the
        // tree panel, connected since the window was built, has taken the new tree by then.
        connect(this, &MainWindow::indexTreeBuilt, m_testResultsForm, &TestResultsDialog::readResults);
        connect(m_testResultsForm, &TestResultsDialog::resultsRead, m_treePanel, &HaplogroupTreePanel::showTestResults);
        // The window comes to the front, where the answer is.
        connect(m_testResultsForm, &TestResultsDialog::lookUpRequested, this, [this](const QString &snp) {
            lookUpAsTyped(snp);
            raise();
            activateWindow();
        });
    }
    // The list is read in the tree: built while the user pastes, if nothing asked for it yet.
    requestIndexTree();
    ShowModeless(m_testResultsForm);
}
