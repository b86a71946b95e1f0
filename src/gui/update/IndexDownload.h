#pragma once

#include "gui/update/DownloadLimits.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QFileDevice;
class QNetworkAccessManager;
class QNetworkReply;

// One transfer of the index file from a web address into an open file, with the checks that
// tell a file from what a server sends instead: an HTTP error, a web page, a body cut short,
// a stall, an answer larger than the limit, too many or unsafe redirects. Runs in the event
// loop; finished() is emitted once, after which result() says how it ended.
class IndexDownload : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        enum class Status { Done, Failed, Cancelled };
        Status status = Status::Failed;
        // Why it failed, as the user reads it.
        QString message;
    };

    explicit IndexDownload(const DownloadLimits &limits, QObject *parent = nullptr);
    ~IndexDownload() override;

    // Starts the transfer of `url` into `file`, which must be open for writing, empty and
    // unbuffered writes aside, and stay open until finished(). The bytes are written through
    // its handle and on the disk when the transfer is done.
    void start(const QUrl &url, QFileDevice *file);
    // Stops the transfer; it finishes as cancelled, unless it has already finished.
    void cancel();
    const Result &result() const { return m_result; }

signals:
    // Bytes received so far, and the size the server announced (-1 when it gave none).
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void takeData();
    void replyFinished();
    // Ends the transfer before the reply has finished, with this result.
    void stop(Result::Status status, const QString &message = QString());
    void finish(Result::Status status, const QString &message = QString());
    QString headerProblem();
    QString failureOfReply();
    QString webPageMessage() const;
    QString tooLargeMessage() const;
    QString stallMessage() const;
    QString writeFailedMessage(const QString &reason) const;

    DownloadLimits m_limits;
    QNetworkAccessManager *m_network;
    QNetworkReply *m_reply = nullptr;
    QFileDevice *m_file = nullptr;
    QTimer m_stallTimer;
    QUrl m_url;
    qint64 m_received = 0;
    qint64 m_announced = -1;
    bool m_headersChecked = false;
    // The first bytes of the body, to tell a web page sent under another content type.
    QByteArray m_head;
    bool m_finished = false;
    Result m_result;
};
