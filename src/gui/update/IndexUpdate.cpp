/*
 * Carries out one update of the index. Run() opens a temporary file next to the index, drives an
 * IndexDownload into it inside a local event loop, and on success hands the file to
 * takeDownload(). takeDownload() compares the download with the present index, loads it through
 * RunAside, and calls ReplaceIndexFile() only if the file looks like an index. m_download is set
 * only while the loop runs, so Cancel() reaches the transfer during that time and does nothing
 * otherwise.
 */
#include "gui/update/IndexUpdate.h"

#include "core/KelvError.h"
#include "core/loaded/LoadedIndex.h"
#include "gui/ui/RunAside.h"
#include "gui/update/IndexDownload.h"
#include "gui/update/IndexReplacement.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryFile>

IndexUpdate::IndexUpdate(QString indexPath, bool wordWrap, const NumberFormat &format, const DownloadLimits &limits)
    : m_indexPath(std::move(indexPath)), m_wordWrap(wordWrap), m_format(format), m_limits(limits)
{
}

IndexUpdate::~IndexUpdate() = default;

UpdateOutcome IndexUpdate::Run(const QUrl &url)
{
    UpdateOutcome outcome;
    const QFileInfo index(m_indexPath);
    // Hidden, and in the index file's folder, so that the final rename stays on one file system.
    QTemporaryFile downloaded(index.dir().filePath(QStringLiteral(".%1.download-XXXXXX").arg(index.fileName())));
    // Fails here, before any network call, when the folder cannot be written.
    if (!downloaded.open()) {
        outcome.message = tr("Cannot save the download in \"%1\": %2").arg(index.absolutePath(), downloaded.errorString());
        return outcome;
    }

    IndexDownload download(m_limits);
    // Cancel() reaches the transfer through this pointer; it is cleared as soon as the loop ends,
    // since download lives on this stack frame.
    m_download = &download;
    connect(&download, &IndexDownload::progress, this, &IndexUpdate::progress);
    QEventLoop transfer;
    // An address refused by start() is finished through a queued call, so its finished() arrives
    // after exec() has begun.
    connect(&download, &IndexDownload::finished, &transfer, &QEventLoop::quit);
    download.start(url, &downloaded);
    transfer.exec();
    m_download = nullptr;
    // Closing keeps the file; QTemporaryFile removes it only when destroyed with auto-remove set.
    downloaded.close();

    switch (download.result().status) {
    case IndexDownload::Result::Status::Cancelled:
        outcome.result = UpdateOutcome::Result::Cancelled;
        return outcome;
    case IndexDownload::Result::Status::Failed:
        outcome.message = download.result().message;
        return outcome;
    case IndexDownload::Result::Status::Done:
        break;
    }
    // From here on the update cannot be cancelled.
    emit loading();
    outcome = takeDownload(downloaded.fileName());
    // Renamed into place when taken; removed otherwise.
    downloaded.setAutoRemove(outcome.result != UpdateOutcome::Result::Updated);
    return outcome;
}

void IndexUpdate::Cancel()
{
    if (m_download)
        m_download->cancel();
}

UpdateOutcome IndexUpdate::takeDownload(const QString &downloadedPath)
{
    UpdateOutcome outcome;
    // An identical download counts as up to date, so it is neither loaded nor renamed, and Run()
    // removes it.
    if (SameBytes(downloadedPath, m_indexPath)) {
        outcome.result = UpdateOutcome::Result::UpToDate;
        return outcome;
    }
    try {
        bool hasTitleLine = false;
        // Copied into locals, so the work run aside captures values rather than this object.
        const bool wordWrap = m_wordWrap;
        const NumberFormat format = m_format;
        outcome.rows = RunAside([&downloadedPath, wordWrap, format, &hasTitleLine] {
            return LoadedIndex::Read(downloadedPath, wordWrap, format, &hasTitleLine);
        });
        // Row 0 is the grid's title row; the file's rows follow it.
        const bool hasSnpRows = outcome.rows.cells.rowCount() > 1;
        // A file passes with a title line or at least one SNP row; a file with neither is refused
        // before it replaces anything.
        if (!hasTitleLine && !hasSnpRows)
            throw KelvError(tr("The downloaded file is no SNP index: it has neither a title line nor SNP rows"));
        outcome.keptCopy = ReplaceIndexFile(m_indexPath, downloadedPath);
    } catch (const KelvError &error) {
        // Drops rows loaded before a failed replacement, so a Failed outcome carries no index.
        outcome.rows = {};
        outcome.message = error.message();
        return outcome;
    }
    outcome.result = UpdateOutcome::Result::Updated;
    return outcome;
}
