// File | Open and File | Exit.
#include "gui/ui/MainWindow.h"

#include "gui/platform/Dialogs.h"

#include <QFileInfo>

void MainWindow::MMFileOpenClick()
{
    openIndexFile();
}

MainWindow::IndexLoad MainWindow::openIndexFile()
{
    OpenFileRequest request;
    request.title = QStringLiteral("Y-DNA SNP Index file");
    request.nameFilters = {QStringLiteral("Comma-separated values (*.csv)"), QStringLiteral("All Files (*)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.initialFolder = m_values.settings.DownloadDir;
    request.fileName = m_openDialogFileName;
    const QString path = Dialogs::OpenFile(this, request);
    if (path.isEmpty())
        return IndexLoad::NothingLoaded;
    m_openDialogFileName = path;
    const QFileInfo chosen(path);
    if (!chosen.isFile())
        return IndexLoad::NothingLoaded;

    // A file that cannot be loaded is reported by the error box and changes nothing: the
    // loaded index stays, and so does the configured file.
    loadIndex(path);
    QString folder = chosen.absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    m_values.settings.DownloadDir = folder;
    m_values.settings.SNPFileName = chosen.fileName();
    ResetForm();
    SetColumnTitles();
    showEntryCount();
    m_indexGrid.BuildLookupIndex();
    return IndexLoad::Loaded;
}

void MainWindow::MMFileExitClick()
{
    close();
}
