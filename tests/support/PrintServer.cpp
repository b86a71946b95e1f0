/*
 * Watches the test's CUPS queue with lpstat and its output folder: jobs are counted and waited on,
 * and printed PDFs are found by listing the folder in name order. Listing waits for the queue to
 * go idle first, so a name list taken before printing, compared with one taken after, leaves only
 * finished files.
 */
#include "support/PrintServer.h"

#include "support/PdfPages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace PrintServer {

QString queue()
{
    return qEnvironmentVariable("KELV_PRINT_QUEUE");
}

QString outFolder()
{
    return qEnvironmentVariable("KELV_PRINT_OUT");
}

int jobCount()
{
    const QByteArray jobs = Poppler::run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                                   QStringLiteral("-o")});
    // lpstat gives one line per job, so counting newlines counts jobs; a failed lpstat counts as
    // 0.
    return static_cast<int>(jobs.count('\n'));
}

bool onQueue(const QString &command)
{
    QProcess process;
    process.start(command, {queue()});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool waitUntilIdle()
{
    QElapsedTimer clock;
    clock.start();
    const QStringList pending = {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")};
    // A failed lpstat also reads as empty, which ends the wait.
    while (!Poppler::run(QStringLiteral("lpstat"), pending).trimmed().isEmpty()) {
        if (clock.elapsed() > 120000)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QStringList printedFiles()
{
    waitUntilIdle();
    return QDir(outFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString printedFileSince(const QStringList &before)
{
    QStringList added = printedFiles();
    for (const QString &name : before)
        added.removeOne(name);
    return added.size() == 1 ? QDir(outFolder()).filePath(added.first()) : QString();
}

} // namespace PrintServer
