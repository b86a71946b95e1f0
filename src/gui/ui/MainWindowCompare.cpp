// File | Compare With: what changed from another index file to the loaded one.
#include "gui/ui/MainWindow.h"

#include "gui/platform/Dialogs.h"
#include "gui/ui/CompareWindow.h"
#include "gui/ui/ShowModeless.h"

#include <QFileInfo>
#include <QMenuBar>

void MainWindow::MMFileCompareClick()
{
    OpenFileRequest request;
    request.title = tr("Compare With");
    request.nameFilters = {tr("Comma-separated values (*.csv)"), tr("All Files (*)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.initialFolder = m_values.settings.DownloadDir;
    const QString path = Dialogs::OpenFile(this, request);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    showChangesFrom(path);
}

void MainWindow::showChangesFrom(const QString &path)
{
    if (!m_compareForm) {
        m_compareForm = new CompareWindow(m_loadedIndex, [this] { return indexTree(); }, this);
        // The comparison reads the loaded index on a worker: nothing may load another meanwhile.
        connect(m_compareForm, &CompareWindow::comparingChanged, this, [this](bool comparing) {
            menuBar()->setEnabled(!comparing);
            centralWidget()->setEnabled(!comparing);
        });
    }
    m_compareForm->compareWith(path, m_values.settings.WordWrap, m_values.userFormatSettings, m_lastLookedUpHaplogroup);
    ShowModeless(m_compareForm);
}
