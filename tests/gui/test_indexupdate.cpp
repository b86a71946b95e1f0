// The update of the index file from a real HTTP server on the loopback interface: what each
// answer leaves in the index folder and what the update reports.
#include "support/FixtureFiles.h"
#include "support/LoopbackHttpServer.h"

#include "core/text/NumberFormat.h"
#include "gui/update/IndexReplacement.h"
#include "gui/update/IndexUpdate.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace {

using Result = UpdateOutcome::Result;

// The index file every update targets; the kept-copy names below are built from it.
const QString kIndexName = QStringLiteral("SNP-Index.csv");
// The name the replaced index is kept under: the index name with the date of its last change,
// which IndexFolder sets to 2015-06-01, put before the extension.
const QString kKeptName = QStringLiteral("SNP-Index.2015-06-01.csv");
// The index the folder starts with; /same serves it too, so that update finds nothing new and
// reports UpToDate.
const QByteArray kOldIndex = readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv"));
// The index the good answers serve; after an update the index file must hold exactly these bytes.
const QByteArray kNewIndex = readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/lookup-index.csv"));
// The SNP rows of lookup-index.csv.
constexpr int kNewIndexRows = 28;
// A web page whose body holds a title-like line with commas, so it must be told apart as a page
// whether the server labels it HTML or plain text.
const QByteArray kWebPage = "<!DOCTYPE html>\n<html><head><title>SNP Index</title></head>\n"
                            "<body><p>SNP,Haplogroup,see the index, below</p></body></html>\n";
// Passed as DownloadLimits::maxBytes to every update; the expected message names it as 4 KiB.
constexpr qint64 kSizeLimit = 4096;
// Passed as the stall timeout; the expected message names it as 2 s, and each stalling row takes
// about this long.
constexpr std::chrono::milliseconds kStallTimeout(2000);

// An index of more than kSizeLimit bytes, which would load if it were allowed.
QByteArray oversizedIndex()
{
    QByteArray index = "SNP,Haplogroup,Other Names,rs-number,Location,Mutation\n";
    // Rows are added until the text is more than twice kSizeLimit, so both the announced length
    // and the streamed byte count are well past the limit.
    for (int row = 0; index.size() <= 2 * kSizeLimit; ++row)
        index += "Z" + QByteArray::number(row) + ",R1b1a2,,,1000,A->G\n";
    return index;
}

// Takes the answer by value and returns it with only its delivery changed, so the same file can be
// served in several ways.
HttpAnswer delivered(HttpAnswer answer, HttpAnswer::Delivery delivery)
{
    answer.delivery = delivery;
    return answer;
}

// The server with every answer the tests ask for.
void serveEverything(LoopbackHttpServer &server)
{
    using Delivery = HttpAnswer::Delivery;
    server.serve("/good", HttpAnswer::file(kNewIndex));
    server.serve("/good-without-length", delivered(HttpAnswer::file(kNewIndex), Delivery::WithoutLength));
    server.serve("/same", HttpAnswer::file(kOldIndex));
    server.serve("/error", HttpAnswer::error(500, "Internal Server Error"));
    // /moved starts a chain of five redirects, each with a different status (301, 302, 307, 308,
    // 303), that ends at /good; the answers test expects all five to be followed.
    server.serve("/moved", HttpAnswer::redirect("/hop2", 301));
    server.serve("/hop2", HttpAnswer::redirect("/hop3", 302));
    // This hop gives a full URL from server.url rather than a path, so both forms of redirect
    // target are covered.
    server.serve("/hop3", HttpAnswer::redirect(server.url("/hop4").toEncoded(), 307));
    server.serve("/hop4", HttpAnswer::redirect("/hop5", 308));
    server.serve("/hop5", HttpAnswer::redirect("/good", 303));
    // One more hop in front of /moved makes six redirects, one more than the update follows.
    server.serve("/six-hops", HttpAnswer::redirect("/moved"));
    // Redirects to itself; the update must end with the same too-many-redirects failure instead of
    // looping.
    server.serve("/loop", HttpAnswer::redirect("/loop"));
    server.serve("/page", HttpAnswer::file(kWebPage, "text/html; charset=utf-8"));
    server.serve("/page-as-text", HttpAnswer::file(kWebPage, "text/plain"));
    server.serve("/cut", delivered(HttpAnswer::file(kNewIndex), Delivery::CutShort));
    server.serve("/stall", delivered(HttpAnswer::file(kNewIndex), Delivery::Stall));
    server.serve("/stall-halfway", delivered(HttpAnswer::file(kNewIndex), Delivery::StallHalfway));
    server.serve("/large", HttpAnswer::file(oversizedIndex()));
    server.serve("/large-without-length", delivered(HttpAnswer::file(oversizedIndex()), Delivery::WithoutLength));
    // A 200 answer with an empty body, for the empty-file check.
    server.serve("/empty", HttpAnswer::file(QByteArray()));
    // Plain text with neither a title line nor SNP rows, for the no-index check.
    server.serve("/not-an-index", HttpAnswer::file("Nothing to see here\nand no commas either\n", "text/plain"));
}

// A limit on the size of the files this process writes, for as long as it lives: writing past
// it fails as a full disk does, without filling one.
class FileSizeLimit
{
public:
    // Reads the current limits first so the destructor can restore both, ignores SIGXFSZ, whose
    // default action ends the process when a write crosses the limit, so the write fails with an
    // error instead, then lowers only the soft limit and leaves the hard one as it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: the earlier limits first, then the earlier SIGXFSZ
    // handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }

private:
    // Both the soft and the hard limit as they were before, restored unchanged.
    rlimit m_previous{};
    void (*m_previousSignal)(int) = nullptr;
};

// The index folder with an index file last changed on 2015-06-01.
struct IndexFolder
{
    // Writes the old index and back-dates it, so every kept copy made in these tests carries the
    // date 2015-06-01.
    IndexFolder()
    {
        writeFixture(dir, kOldIndex, kIndexName);
        setLastChange(indexPath());
    }

    QString indexPath() const { return dir.filePath(kIndexName); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // The file is opened because QFile::setFileTime works only on an open file; a QVERIFY failure
    // here returns from this function and fails the running test.
    static void setLastChange(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2015, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    // Removed with everything in it when the IndexFolder goes out of scope, so each test starts
    // from a fresh folder.
    QTemporaryDir dir;
};

// Runs one update synchronously with the test limits and returns its outcome; the IndexUpdate
// lives only for this call.
UpdateOutcome runUpdate(const QString &indexPath, const QUrl &url, bool cancelOnData = false)
{
    DownloadLimits limits;
    limits.maxBytes = kSizeLimit;
    limits.stallTimeout = kStallTimeout;
    IndexUpdate update(indexPath, false, NumberFormat::FromLocale(QLocale()), limits);
    // With cancelOnData, the update cancels itself from its own progress signal; the connection's
    // context is the update, so the connection ends with it.
    if (cancelOnData) {
        QObject::connect(&update, &IndexUpdate::progress, &update, [&update](qint64 received, qint64) {
            // A progress report of 0 bytes does not cancel, so the cancel comes mid-transfer,
            // after data has arrived.
            if (received > 0)
                update.Cancel();
        });
    }
    return update.Run(url);
}

} // namespace

class TestIndexUpdate : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void followsRedirectsInOrder();
    void keptCopyNeverReplacesAnEarlierOne();
    void firstIndexOfTheFolder();
    void keptCopyName_data();
    void keptCopyName();
};

// One row per answer: the server path, the Result expected, its message, an optional file-size
// limit and whether to cancel on first data.
void TestIndexUpdate::answers_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("result");
    // The message; %1 stands for the index folder.
    QTest::addColumn<QString>("message");
    // The largest file this process may write meanwhile; 0 for no limit.
    QTest::addColumn<int>("fileSizeLimit");
    QTest::addColumn<bool>("cancelOnData");

    // The defaults fit the rows that succeed: no message, no file-size limit, no cancel.
    const auto row = [](const char *name, const char *path, Result result, const QString &message = QString(),
                        int fileSizeLimit = 0, bool cancelOnData = false) {
        QTest::newRow(name) << QByteArray(path) << int(result) << message << fileSizeLimit << cancelOnData;
    };
    row("good index", "/good", Result::Updated);
    row("good index without a length", "/good-without-length", Result::Updated);
    row("five redirects", "/moved", Result::Updated);
    row("same index", "/same", Result::UpToDate);
    // /missing is not served, so the server's own 404 is what the update sees.
    row("404", "/missing", Result::Failed, QStringLiteral("The server answered 404 Not Found"));
    row("500", "/error", Result::Failed, QStringLiteral("The server answered 500 Internal Server Error"));
    row("six redirects", "/six-hops", Result::Failed, QStringLiteral("The server redirected more than 5 times"));
    row("endless redirect", "/loop", Result::Failed, QStringLiteral("The server redirected more than 5 times"));
    const QString webPage = QStringLiteral("The address gave a web page, not an index file");
    row("web page", "/page", Result::Failed, webPage);
    row("web page called text", "/page-as-text", Result::Failed, webPage);
    // The byte counts come from the size of lookup-index.csv and where the server cuts it;
    // changing that fixture changes this message.
    row("cut short", "/cut", Result::Failed, QStringLiteral("The transfer broke off after 265 of 531 bytes"));
    row("no answer", "/stall", Result::Failed, QStringLiteral("The server sent no data for 2 s"));
    // A stall before any data and one in mid-body are reported with the same message.
    row("stalls half-way", "/stall-halfway", Result::Failed, QStringLiteral("The server sent no data for 2 s"));
    const QString tooLarge = QStringLiteral("The file is larger than 4 KiB");
    row("over the size limit", "/large", Result::Failed, tooLarge);
    // Without a length the limit can only be found while streaming; the message must match the one
    // for an announced length.
    row("over the size limit without a length", "/large-without-length", Result::Failed, tooLarge);
    row("empty file", "/empty", Result::Failed, QStringLiteral("File is empty"));
    row("no index", "/not-an-index", Result::Failed,
        QStringLiteral("The downloaded file is no SNP index: it has neither a title line nor SNP rows"));
    // An empty path makes answers() use LoopbackHttpServer::refusingUrl, where nothing listens.
    row("nobody listening", "", Result::Failed, QStringLiteral("Cannot reach 127.0.0.1: Connection refused"));
    // A 256-byte file-size limit for the process lets the download start but makes saving it fail;
    // %1 is replaced with the folder path before comparing.
    row("disk full", "/good", Result::Failed, QStringLiteral("Cannot save the download in \"%1\": File too large"),
        256);
    // Cancelled from the progress signal while the server stalls half-way; no message is expected.
    row("cancelled half-way", "/stall-halfway", Result::Cancelled, QString(), 0, true);
}

void TestIndexUpdate::answers()
{
    QFETCH(QByteArray, path);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(int, fileSizeLimit);
    QFETCH(bool, cancelOnData);

    IndexFolder folder;
    LoopbackHttpServer server;
    serveEverything(server);
    const QUrl url = path.isEmpty() ? LoopbackHttpServer::refusingUrl() : server.url(path);
    UpdateOutcome outcome;
    {
        std::optional<FileSizeLimit> limit;
        if (fileSizeLimit > 0)
            limit.emplace(fileSizeLimit);
        outcome = runUpdate(folder.indexPath(), url, cancelOnData);
    }

    // Both sides are compared as int, since the data column holds the Result as int.
    QCOMPARE(int(outcome.result), result);
    // Only messages with %1 get the folder path; the others are compared as they are.
    QCOMPARE(outcome.message, message.contains(u"%1") ? message.arg(folder.dir.path()) : message);
    if (outcome.result == Result::Updated) {
        // After an update the folder holds exactly the kept copy and the new index, with the old
        // bytes in the copy and the outcome naming it.
        QCOMPARE(folderEntries(folder.dir.path()), (QStringList{kKeptName, kIndexName}));
        QCOMPARE(readBytes(folder.indexPath()), kNewIndex);
        QCOMPARE(readBytes(folder.path(kKeptName)), kOldIndex);
        QCOMPARE(outcome.keptCopy, folder.path(kKeptName));
        // rowCount includes the title row, hence the minus one against the 28 SNP rows.
        QCOMPARE(outcome.rows.cells.rowCount() - 1, kNewIndexRows);
    } else {
        // Nothing changed: no stray download, no kept copy, the index file as it was.
        QCOMPARE(folderEntries(folder.dir.path()), QStringList{kIndexName});
        QCOMPARE(readBytes(folder.indexPath()), kOldIndex);
        // The unchanged date shows the index file was not rewritten, even when the download had
        // the same bytes, as on /same.
        QCOMPARE(QFileInfo(folder.indexPath()).lastModified().date(), QDate(2015, 6, 1));
        QCOMPARE(outcome.keptCopy, QString());
        // A failed, cancelled or unchanged update returns no rows.
        QCOMPARE(outcome.rows.cells.rowCount(), 0);
    }
}

void TestIndexUpdate::followsRedirectsInOrder()
{
    IndexFolder folder;
    LoopbackHttpServer server;
    serveEverything(server);
    QCOMPARE(int(runUpdate(folder.indexPath(), server.url("/moved")).result), int(Result::Updated));
    // Qt's HTTP client may send a request again on a new connection when the one it chose
    // closes under it (seen on a slow, loaded machine); a repeat of the same address is no
    // further redirect.
    QList<QByteArray> requested = server.requests();
    // std::unique drops only adjacent repeats, so a retry right after its request collapses, while
    // a real revisit later in the chain would still fail the comparison.
    requested.erase(std::unique(requested.begin(), requested.end()), requested.end());
    // Every hop of the chain in order, /hop4 included although it was reached by a full URL.
    QCOMPARE(requested, (QList<QByteArray>{"/moved", "/hop2", "/hop3", "/hop4", "/hop5", "/good"}));
}

// A second update on a day that already has a kept copy keeps the index under the next free
// name; the earlier copy stays as it was.
void TestIndexUpdate::keptCopyNeverReplacesAnEarlierOne()
{
    IndexFolder folder;
    // Contents unlike kOldIndex, so the copy can be shown untouched afterwards.
    writeFixture(folder.dir, "an earlier copy\n", kKeptName);
    LoopbackHttpServer server;
    serveEverything(server);
    const UpdateOutcome outcome = runUpdate(folder.indexPath(), server.url("/good"));

    QCOMPARE(int(outcome.result), int(Result::Updated));
    // The second copy of the same day takes the suffix -2 after the date.
    const QString secondCopy = QStringLiteral("SNP-Index.2015-06-01-2.csv");
    QCOMPARE(outcome.keptCopy, folder.path(secondCopy));
    QCOMPARE(folderEntries(folder.dir.path()), (QStringList{secondCopy, kKeptName, kIndexName}));
    QCOMPARE(readBytes(folder.path(kKeptName)), QByteArray("an earlier copy\n"));
    QCOMPARE(readBytes(folder.path(secondCopy)), kOldIndex);
    QCOMPARE(readBytes(folder.indexPath()), kNewIndex);
}

// With no index file yet, the download becomes the first one, readable as any new file is.
void TestIndexUpdate::firstIndexOfTheFolder()
{
    // An empty folder: the index path names a file that does not exist yet.
    QTemporaryDir folder;
    const QString indexPath = folder.filePath(kIndexName);
    LoopbackHttpServer server;
    serveEverything(server);
    const UpdateOutcome outcome = runUpdate(indexPath, server.url("/good"));

    QCOMPARE(int(outcome.result), int(Result::Updated));
    // No kept copy, as there was no earlier index to keep.
    QCOMPARE(outcome.keptCopy, QString());
    QCOMPARE(folderEntries(folder.path()), QStringList{kIndexName});
    QCOMPARE(readBytes(indexPath), kNewIndex);
    // The new file must be readable by other users.
    QVERIFY(QFileInfo(indexPath).permissions().testFlag(QFile::ReadOther));
}

void TestIndexUpdate::keptCopyName_data()
{
    // KeptCopyName takes the index file name, the day and a copy number, and is checked here
    // without any download.
    QTest::addColumn<QString>("indexName");
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("kept");

    QTest::newRow("the index") << kIndexName << 1 << kKeptName;
    QTest::newRow("second copy") << kIndexName << 2 << QStringLiteral("SNP-Index.2015-06-01-2.csv");
    // Only the last dot starts the extension: the date goes before .csv, not after the first dot.
    QTest::newRow("dots in the name") << QStringLiteral("isogg.2015.csv") << 1
                                      << QStringLiteral("isogg.2015.2015-06-01.csv");
    // A name without an extension gets the date appended after a dot.
    QTest::newRow("no extension") << QStringLiteral("index") << 1 << QStringLiteral("index.2015-06-01");
}

void TestIndexUpdate::keptCopyName()
{
    QFETCH(QString, indexName);
    QFETCH(int, copy);
    QFETCH(QString, kept);
    QCOMPARE(KeptCopyName(indexName, QDate(2015, 6, 1), copy), kept);
}

// Generates main, which creates the application object and runs every private slot.
QTEST_MAIN(TestIndexUpdate)
#include "test_indexupdate.moc"
