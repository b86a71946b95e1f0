/*
 * Streams one HTTP or HTTPS GET into an open file and decides how it ended. start() checks the
 * address and sends the request. takeData() runs on each readyRead: it judges the status, type and
 * announced size once, then counts the bytes, keeps the body's first bytes and writes straight to
 * the file's descriptor. replyFinished() judges the whole answer through failureOfReply() and
 * syncs the file to disk. Each sign of life from the reply restarts the single-shot stall timer.
 * Every ending goes through finish(), which records the result and emits finished() only the first
 * time.
 */
#include "gui/update/IndexDownload.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cerrno>

#include <unistd.h>

namespace {

// Enough of the body's start to see a web page's opening tag after a byte-order mark and blanks.
constexpr qsizetype kHeadBytes = 512;

// The whole 2xx range passes, so a 206 counts as success just as a 200 does.
bool isSuccess(int statusCode)
{
    return statusCode >= 200 && statusCode <= 299;
}

bool isWebPageType(const QString &contentType)
{
    // Keeps what comes before the first semicolon and lowers it, so "Text/HTML; charset=utf-8"
    // compares as "text/html".
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    return type == QLatin1String("text/html") || type == QLatin1String("application/xhtml+xml");
}

// A body that opens as an HTML document, whatever type the server gave it.
bool opensAsWebPage(const QByteArray &head)
{
    QByteArray start = head;
    // The three-byte UTF-8 mark is dropped first, because trimmed() does not remove it and it
    // would hide the opening tag.
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed().toLower();
    // Only the opening is matched, after lowering, so "<!DOCTYPE HTML>" and "<html lang=en>" both
    // count.
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

// Writes the whole of data, or says why it cannot. Straight to the file descriptor, so that
// the reason a write falls short (a full disk) is not lost, as a buffered write loses it when
// part of the data was written.
QString writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // write() may take fewer bytes than asked, so each round advances past what was written
        // and retries the rest.
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero return sets no errno, so it is reported as a full disk.
        if (written <= 0)
            return qt_error_string(written < 0 ? errno : ENOSPC);
        next += written;
        left -= written;
    }
    // An empty string means every byte was written.
    return QString();
}

} // namespace

// The network manager is this object's child and is deleted with it.
IndexDownload::IndexDownload(const DownloadLimits &limits, QObject *parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this))
{
    // Single-shot, so each start() gives a full fresh interval counted from the latest activity.
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(m_limits.stallTimeout);
    // A stall ends the transfer as Failed through stop(), which also aborts the reply.
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { stop(Result::Status::Failed, stallMessage()); });
}

IndexDownload::~IndexDownload()
{
    // Disconnects before aborting, so that signals raised by the abort do not reach the slots of
    // an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void IndexDownload::start(const QUrl &url, QFileDevice *file)
{
    // Both are kept for the later checks and messages, and m_file is used until the transfer
    // finishes.
    m_url = url;
    m_file = file;
    const QString scheme = url.scheme().toLower();
    // Any other scheme, or an invalid address, is refused before any network call is made.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        const QString message = tr("The download address must begin with http:// or https://: \"%1\"")
                                    .arg(url.toString());
        // Finished from the event loop, as every other outcome is, after start() returns.
        QMetaObject::invokeMethod(this, [this, message] { finish(Result::Status::Failed, message); },
                                  Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    // Redirects are followed, but never from HTTPS to HTTP; such a redirect ends with
    // InsecureRedirectError, which failureOfReply() reports on its own.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Going over this count ends the reply with TooManyRedirectsError.
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    // The bytes as stored on the server, so that their count is the one the server announces.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_network->get(request);
    // Headers and each redirect count as activity, so a server that has answered but sent no body
    // yet does not trip the timer.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { m_stallTimer.start(); });
    connect(m_reply, &QNetworkReply::redirected, this, [this] { m_stallTimer.start(); });
    connect(m_reply, &QNetworkReply::readyRead, this, &IndexDownload::takeData);
    connect(m_reply, &QNetworkReply::finished, this, &IndexDownload::replyFinished);
    // The first interval covers connecting and waiting for the answer.
    m_stallTimer.start();
}

void IndexDownload::cancel()
{
    // Does nothing once the reply is gone, whether it finished or was already stopped.
    if (m_reply)
        stop(Result::Status::Cancelled);
}

// The answer's status, type and announced size, once they are known; empty when the body may
// follow.
QString IndexDownload::headerProblem()
{
    // There is no status yet when headers have not arrived or no server was reached, and then
    // there is no verdict.
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return QString();
    if (!isSuccess(status.toInt())) {
        const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // trimmed() drops the trailing blank when no reason phrase came, giving "The server
        // answered 404".
        return tr("The server answered %1 %2").arg(status.toInt()).arg(reason).trimmed();
    }
    if (isWebPageType(m_reply->header(QNetworkRequest::ContentTypeHeader).toString()))
        return webPageMessage();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Stored for progress() and for the broken-off check in failureOfReply(); it is -1 without a
    // Content-Length.
    m_announced = length.isValid() ? length.toLongLong() : -1;
    // An announced size over maxBytes is refused before any byte of the body is written.
    if (m_announced > m_limits.maxBytes)
        return tooLargeMessage();
    return QString();
}

void IndexDownload::takeData()
{
    m_stallTimer.start();
    // The headers are judged once, on the first chunk of the body.
    if (!m_headersChecked) {
        m_headersChecked = true;
        const QString problem = headerProblem();
        // A reply that has failed already ends on its own, and its failure tells the same.
        if (!problem.isEmpty() && m_reply->error() == QNetworkReply::NoError) {
            stop(Result::Status::Failed, problem);
            return;
        }
    }
    // A reply already in error is drained and ignored; replyFinished() reports its end.
    if (m_reply->error() != QNetworkReply::NoError) {
        m_reply->readAll();
        return;
    }
    const QByteArray data = m_reply->readAll();
    m_received += data.size();
    // Counts the bytes actually received, for servers that announce no size or a wrong one; the
    // chunk that crosses the limit is not written.
    if (m_received > m_limits.maxBytes) {
        stop(Result::Status::Failed, tooLargeMessage());
        return;
    }
    // Keeps at most kHeadBytes: with 300 already held and a 1000-byte chunk arriving, only 212
    // more are taken.
    if (m_head.size() < kHeadBytes)
        m_head += data.left(kHeadBytes - m_head.size());
    // Written through the descriptor, not through the QFileDevice, so the device's buffer plays no
    // part.
    const QString writeFailure = writeAll(m_file->handle(), data);
    if (!writeFailure.isEmpty()) {
        stop(Result::Status::Failed, writeFailedMessage(writeFailure));
        return;
    }
    emit progress(m_received, m_announced);
}

void IndexDownload::replyFinished()
{
    // The timer must not fire once the reply has ended.
    m_stallTimer.stop();
    // Judged before the reply is released, because failureOfReply() reads its error, status and
    // headers.
    QString problem = failureOfReply();
    m_reply->deleteLater();
    m_reply = nullptr;
    // The file is complete only once it is on the disk.
    if (problem.isEmpty() && ::fsync(m_file->handle()) != 0)
        problem = writeFailedMessage(qt_error_string(errno));
    finish(problem.isEmpty() ? Result::Status::Done : Result::Status::Failed, problem);
}

QString IndexDownload::failureOfReply()
{
    // The two redirect refusals get their own messages, whatever status came with them.
    switch (m_reply->error()) {
    case QNetworkReply::TooManyRedirectsError:
        return tr("The server redirected more than %1 times").arg(m_limits.maxRedirects);
    case QNetworkReply::InsecureRedirectError:
        return tr("The server redirected from HTTPS to HTTP");
    default:
        break;
    }
    const bool answered = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Without a status no HTTP answer arrived: with NoError nothing is reported, and any other
    // error names the host that could not be reached.
    if (!answered) {
        if (m_reply->error() == QNetworkReply::NoError)
            return QString();
        return tr("Cannot reach %1: %2").arg(m_reply->url().host(), m_reply->errorString());
    }
    // Repeated here because a reply with an empty body never reaches takeData(), so its status,
    // type and size would otherwise go unchecked.
    const QString problem = headerProblem();
    if (!problem.isEmpty())
        return problem;
    const QLocale locale;
    // For example, 600 of an announced 1000 bytes counts as broken off even when the reply reports
    // no error.
    if (m_announced >= 0 && m_received < m_announced)
        return tr("The transfer broke off after %1 of %2 bytes")
            .arg(locale.toString(m_received), locale.toString(m_announced));
    if (m_reply->error() != QNetworkReply::NoError)
        return tr("The transfer broke off after %1 bytes: %2").arg(locale.toString(m_received), m_reply->errorString());
    // Tested last, so that only a body that passed every other check is examined for an HTML
    // start.
    if (opensAsWebPage(m_head))
        return webPageMessage();
    return QString();
}

void IndexDownload::stop(Result::Status status, const QString &message)
{
    if (!m_reply)
        return;
    m_stallTimer.stop();
    // m_reply is cleared and disconnected before abort(), so the abort's finished signal cannot
    // run replyFinished() as well.
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    // Deferred deletion, because stop() may run inside one of this reply's own signals.
    reply->deleteLater();
    finish(status, message);
}

void IndexDownload::finish(Result::Status status, const QString &message)
{
    // Keeps the first result when two endings meet, such as a stall and a cancel in the same pass.
    if (m_finished)
        return;
    m_finished = true;
    m_result = {status, message};
    emit finished();
}

QString IndexDownload::webPageMessage() const
{
    return tr("The address gave a web page, not an index file");
}

QString IndexDownload::tooLargeMessage() const
{
    return tr("The file is larger than %1")
        .arg(QLocale().formattedDataSize(m_limits.maxBytes, 0, QLocale::DataSizeIecFormat));
}

QString IndexDownload::stallMessage() const
{
    // A 30 s timeout shows as "30", and 1500 ms shows as "1.5".
    const double seconds = std::chrono::duration<double>(m_limits.stallTimeout).count();
    return tr("The server sent no data for %1 s").arg(QLocale().toString(seconds, 'g', 3));
}

QString IndexDownload::writeFailedMessage(const QString &reason) const
{
    return tr("Cannot save the download in \"%1\": %2").arg(QFileInfo(m_file->fileName()).absolutePath(), reason);
}
