// File | Open and File | Exit.
#include "gui/ui/MainWindow.h"

#include "core/index/IndexCleaner.h"
#include "gui/platform/Dialogs.h"
#include "core/text/StatusTexts.h"
#include "gui/ui/BusyCursor.h"

#include <QFileInfo>
#include <QLabel>

void MainWindow::MMFileOpenClick()
{
    openIndexFile();
}

bool MainWindow::openIndexFile()
{
    OpenFileRequest request;
    request.title = QStringLiteral("Y-DNA SNP Index file");
    request.nameFilters = {QStringLiteral("Comma-separated values (*.csv)"), QStringLiteral("All Files (*)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.initialFolder = m_values.settings.DownloadDir;
    request.fileName = m_openDialogFileName;
    const QString path = Dialogs::OpenFile(this, request);
    if (path.isEmpty())
        return false;
    m_openDialogFileName = path;
    const QFileInfo chosen(path);
    if (!chosen.isFile())
        return false;

    QString folder = chosen.absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    m_values.settings.DownloadDir = folder;
    m_values.settings.SNPFileName = chosen.fileName();
    ResetForm();
    {
        BusyCursor busy;
        UpdateBracket bracket(m_indexGrid);
        m_indexGrid.Clear();
        m_indexGrid.LoadFromCSV(path, -1);
    }
    SetColumnTitles();
    {
        BusyCursor busy;
        CleanIndex(m_indexGrid, m_values.settings.WordWrap, m_values.UserFormatSettings);
    }
    showEntryCount();
    return true;
}

void MainWindow::MMFileExitClick()
{
    close();
}
