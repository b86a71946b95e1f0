#pragma once

#include "core/index/CsvLoader.h"
#include "core/text/NumberFormat.h"
#include "gui/update/DownloadLimits.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class IndexDownload;

// How an update of the index file ended.
struct UpdateOutcome
{
    enum class Result { Updated, UpToDate, Failed, Cancelled };
    Result result = Result::Failed;
    // Failed: why, as the user reads it.
    QString message;
    // Updated: where the previous index file was kept, empty when there was none.
    QString keptCopy;
    // Updated: the new index, loaded and cleaned as File | Open loads a file.
    CsvLoader::LoadedRows rows;
};

// File | Update Index without the window: downloads the index into a temporary file in the
// index file's folder, loads and cleans it aside, and only when it holds an index makes it
// the index file, keeping the previous one beside it. Any other ending leaves the index file
// as it was and removes the download.
class IndexUpdate : public QObject
{
    Q_OBJECT

public:
    IndexUpdate(QString indexPath, bool wordWrap, const NumberFormat &format, const DownloadLimits &limits = {});
    ~IndexUpdate() override;

    // Runs the whole update in a local event loop and returns how it ended.
    UpdateOutcome Run(const QUrl &url);

public slots:
    // Stops a download under way; Run then returns Cancelled.
    void Cancel();

signals:
    // Bytes received so far, and the size the server announced (-1 when it gave none).
    void progress(qint64 received, qint64 total);
    // The download is complete and is being checked and loaded; it can no longer be cancelled.
    void loading();

private:
    UpdateOutcome takeDownload(const QString &downloadedPath);

    QString m_indexPath;
    bool m_wordWrap;
    NumberFormat m_format;
    DownloadLimits m_limits;
    QPointer<IndexDownload> m_download;
};
