// The start-up sequence, the start message and the help command.
#include "gui/ui/MainWindow.h"

#include "core/KelvError.h"
#include "core/index/IndexCleaner.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"
#include "core/text/StatusTexts.h"
#include "gui/ui/BusyCursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>

namespace {

const QString kStartMessage = QStringLiteral(
    "Type a SNP identifier in the edit control and press \"Enter\".\r\r"
    "Information about the SNP will appear in the panel and a list of downstream SNPs and their "
    "haplogroups will be displayed in the grid.\r\r"
    "This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. "
    "Check for updates by clicking on the \"Download\" button in the Settings dialog.");

const QString kAfterDownloadMessage = QStringLiteral(
    "After the file is downloaded,\rclick on the \"OK\" button.\r\r"
    "If the file does not open, navigate\rto it using the File | Open dialog.");

constexpr int kDownloadPauseMs = 4000;

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

void MainWindow::FormCreate()
{
    m_values.UserFormatSettings = NumberFormat::FromLocale(QLocale());
    try {
        m_values.folders = InitFolders();
    } catch (const KelvError &error) {
        Dialogs::Error(this, error.message());
    }
    FormResize();

    StoredFolderKeys folderKeys;
    try {
        m_values.IniPath = IniPathFor(m_values.folders);
        folderKeys = ReadSettings(m_values.IniPath, m_values.settings);
    } catch (const KelvError &error) {
        Dialogs::Error(this, error.message());
    }
    ApplyFolderKeys(folderKeys, m_values.folders, m_values.settings);
    m_openDialogFileName = m_values.settings.SNPFileName;

    bool openCommandLoaded = false;
    // An index that cannot be read is reported, and the program starts with an empty index.
    guarded([this, &openCommandLoaded] { loadStartupIndex(openCommandLoaded); });

    chooseHelpCaption();
    if (!openCommandLoaded) {
        BusyCursor busy;
        CleanIndex(m_indexGrid, m_values.settings.WordWrap, m_values.UserFormatSettings);
    }
    SetColumnTitles();
    MakeColumnsReadOnly();
    ResetForm();
    showEntryCount();
}

void MainWindow::loadStartupIndex(bool &openCommandLoaded)
{
    const QString indexPath = JoinPath(m_values.settings.DownloadDir, m_values.settings.SNPFileName);
    if (isFile(indexPath)) {
        BusyCursor busy;
        m_indexGrid.LoadFromCSV(indexPath, -1);
        return;
    }
    makeDownloadOffer(indexPath, openCommandLoaded);
}

void MainWindow::makeDownloadOffer(const QString &indexPath, bool &openCommandLoaded)
{
    const QString question = QStringLiteral("Data file \"") + m_values.settings.SNPFileName
                             + QStringLiteral("\" not found\r\rDownload data file?");
    if (!Dialogs::Question(this, question))
        return;
    Shell::OpenURL(m_values.settings.DownloadURL);
    Dialogs::Pause(kDownloadPauseMs);
    Dialogs::Information(this, kAfterDownloadMessage);
    if (isFile(indexPath)) {
        BusyCursor busy;
        m_indexGrid.LoadFromCSV(indexPath, -1);
        return;
    }
    openCommandLoaded = openIndexFile();
}

void MainWindow::showEntryCount()
{
    m_lblRecCount->setText(
        EntryCountText(m_values.settings.SNPFileName, m_indexGrid.RowCount() - 1, m_values.UserFormatSettings));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    m_edSNP->setFocus();
    // Queued, so that the window is on screen behind the message.
    QMetaObject::invokeMethod(this, [this] { FormShow(); }, Qt::QueuedConnection);
}

void MainWindow::FormShow()
{
    if (m_values.settings.ShowMessage)
        Dialogs::Information(this, kStartMessage);
}

QString MainWindow::helpFilePath(const QString &extension) const
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    QString name = executable.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return executable.absoluteDir().filePath(name + extension);
}

void MainWindow::chooseHelpCaption()
{
    if (isFile(helpFilePath(QStringLiteral(".chm"))))
        m_MMHelpContents->setText(QStringLiteral("&Help File"));
    else if (isFile(helpFilePath(QStringLiteral(".pdf"))))
        m_MMHelpContents->setText(QStringLiteral("&User Manual"));
}

void MainWindow::MMHelpContentsClick()
{
    const QString chm = helpFilePath(QStringLiteral(".chm"));
    const QString pdf = helpFilePath(QStringLiteral(".pdf"));
    if (isFile(chm))
        Shell::OpenFile(chm);
    else if (isFile(pdf))
        Shell::OpenFile(pdf);
    else
        Dialogs::Information(this, QStringLiteral("See companion file ") + QFileInfo(pdf).fileName());
}
