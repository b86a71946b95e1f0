// The start-up sequence and the start message.
#include "gui/ui/MainWindow.h"

#include "core/KelvError.h"
#include "core/config/PathKind.h"
#include "core/config/ViewSettings.h"
#include "core/index/IndexCleaner.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"

#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>

namespace {

const char *const kStartMessage = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Type a SNP identifier in the edit control and press \"Enter\".\r\r"
    "Information about the SNP will appear in the panel and a list of downstream SNPs and their "
    "haplogroups will be displayed in the grid.\r\r"
    "This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. "
    "Check for updates by clicking on the \"Download\" button in the Settings dialog.");

const char *const kAfterDownloadMessage = QT_TRANSLATE_NOOP(
    "MainWindow",
    "After the file is downloaded,\rclick on the \"OK\" button.\r\r"
    "If the file does not open, navigate\rto it using the File | Open dialog.");

constexpr int kDownloadPauseMs = 4000;

} // namespace

void MainWindow::FormCreate()
{
    m_values.userFormatSettings = NumberFormat::FromLocale(QLocale());
    try {
        m_values.folders = InitFolders();
    } catch (const KelvError &error) {
        Dialogs::Error(this, error.message());
    }
    FormResize();

    const StartupSettings startup = ReadStartupSettings(m_values.folders);
    m_values.iniPath = startup.iniPath;
    m_values.settings = startup.values;
    if (!startup.notice.isEmpty())
        Dialogs::Information(this, startup.notice);
    m_openDialogFileName = m_values.settings.SNPFileName;
    if (!m_values.iniPath.isEmpty() && ReadTreePanelShown(m_values.iniPath))
        showTreePanel(true);

    IndexLoad load = IndexLoad::NothingLoaded;
    // An index that cannot be read is reported, and the program starts with an empty index.
    guarded([this, &load] { load = loadStartupIndex(); });

    chooseHelpCaption();
    // A loaded index is normalised as it loads; with none, this removes the empty
    // placeholder rows the grid starts with.
    if (load == IndexLoad::NothingLoaded)
        CleanIndex(m_indexGrid, m_values.settings.WordWrap, m_values.userFormatSettings);
    showLoadedIndex();
    m_startedUp = true;
    emit startedUp();
}

MainWindow::IndexLoad MainWindow::loadStartupIndex()
{
    const QString indexPath = StartupIndexPath(m_values.settings);
    switch (const PathKind kind = KindOfPath(indexPath)) {
    case PathKind::File:
        loadIndex(indexPath);
        return IndexLoad::Loaded;
    case PathKind::Missing:
        return makeDownloadOffer(indexPath);
    default:
        // Something that is no file is named for what it is, not called missing; the program
        // then starts with an empty index, as when the download is declined.
        throw KelvError(tr("Cannot open file \"%1\". %2").arg(indexPath, NotAFileReason(kind)));
    }
}

MainWindow::IndexLoad MainWindow::makeDownloadOffer(const QString &indexPath)
{
    const QString question = tr("Data file \"%1\" not found\r\rDownload data file?").arg(m_values.settings.SNPFileName);
    if (!Dialogs::Question(this, question))
        return IndexLoad::NothingLoaded;
    Shell::OpenURL(DownloadURLOrBuiltIn(m_values.settings.DownloadURL));
    Dialogs::Pause(kDownloadPauseMs);
    Dialogs::Information(this, tr(kAfterDownloadMessage));
    if (KindOfPath(indexPath) == PathKind::File) {
        loadIndex(indexPath);
        return IndexLoad::Loaded;
    }
    return openIndexFile();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    m_edSNP->setFocus();
    // Queued, so that the window is on screen behind the message; and never before the
    // start-up sequence is over, which reads whether to show it.
    if (m_startedUp)
        QMetaObject::invokeMethod(this, [this] { FormShow(); }, Qt::QueuedConnection);
    else
        connect(this, &MainWindow::startedUp, this, [this] { FormShow(); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::FormShow()
{
    if (m_values.settings.ShowMessage)
        Dialogs::Information(this, tr(kStartMessage));
}
