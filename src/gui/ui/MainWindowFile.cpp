// File | Open, loading an index and what every load ends with, and File | Exit.
#include "gui/ui/MainWindow.h"

#include "core/config/Settings.h"
#include "core/text/StatusTexts.h"
#include "gui/platform/Dialogs.h"
#include "gui/ui/BusyCursor.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/RunAside.h"

#include <QFileInfo>
#include <QLabel>

void MainWindow::MMFileOpenClick()
{
    openIndexFile();
}

MainWindow::IndexLoad MainWindow::openIndexFile()
{
    OpenFileRequest request;
    request.title = tr("Y-DNA SNP Index file");
    request.nameFilters = {tr("Comma-separated values (*.csv)"), tr("All Files (*)")};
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
    showLoadedIndex();
    return IndexLoad::Loaded;
}

// Loads the file and normalises it in one pass, on the side, the busy cursor showing
// meanwhile, and only then makes it the index: a file that cannot be loaded leaves the index
// as it was. Once the window is on screen the file is read on a worker, so that the window
// keeps painting while a large index loads.
void MainWindow::loadIndex(const QString &path)
{
    BusyCursor busy;
    const bool wordWrap = m_values.settings.WordWrap;
    const NumberFormat format = m_values.userFormatSettings;
    const auto read = [path, wordWrap, format] { return LoadedIndex::Read(path, wordWrap, format); };
    takeIndexRows(isVisible() ? RunAside(read) : read());
}

void MainWindow::takeIndexRows(CsvLoader::LoadedRows &&rows)
{
    m_treePanel->setTree(nullptr);
    m_loadedIndex.Take(std::move(rows));
}

// What every load ends with, at start-up and by File | Open: the column titles and their
// read-only marks, the form reset over the new index, its entry count, and its lookup index,
// built on the side while the window shows it; a lookup waits for it if it must. The
// haplogroup tree is built likewise when the tree panel or the test results show it, else when
// first asked for, so that a window without them holds no tree.
void MainWindow::showLoadedIndex()
{
    m_loadedIndexPath = StartupIndexPath(m_values.settings);
    SetColumnTitles();
    MakeColumnsReadOnly();
    ResetForm();
    showEntryCount();
    m_loadedIndex.BuildLookupIndex();
    if (m_MMViewTree->isChecked() || m_testResultsForm)
        requestIndexTree();
}

void MainWindow::showEntryCount()
{
    m_lblRecCount->setText(
        EntryCountText(m_values.settings.SNPFileName, m_indexGrid.RowCount() - 1, m_values.userFormatSettings));
}

void MainWindow::MMFileExitClick()
{
    close();
}
