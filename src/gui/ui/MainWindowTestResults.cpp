// Edit | Test Results: a list of test results read into a terminal haplogroup.
#include "gui/ui/MainWindow.h"

#include "gui/ui/ShowModeless.h"
#include "gui/ui/TestResultsDialog.h"

#include <QAction>
#include <QLineEdit>

void MainWindow::MMEditTestResultsClick()
{
    if (!m_testResultsForm) {
        m_testResultsForm = new TestResultsDialog(m_loadedIndex, this);
        // A list read against the index before a load is read again against the new one.
        connect(this, &MainWindow::indexTreeBuilt, m_testResultsForm, &TestResultsDialog::readResults);
        connect(m_testResultsForm, &TestResultsDialog::lookUpRequested, this, &MainWindow::lookUpTyped);
    }
    ShowModeless(m_testResultsForm);
}

// Looks the SNP up as if the user had typed it into the entry box and pressed Enter, and
// brings the window to the front, where the answer is.
void MainWindow::lookUpTyped(const QString &snp)
{
    m_edSNP->setText(snp);
    m_lookUpCommand->trigger();
    raise();
    activateWindow();
}
