#include "UpdateMeasures.h"

#include "FirstRunSettings.h"

#include "support/LoopbackHttpServer.h"

#include "core/loaded/LoadedIndex.h"
#include "core/text/NumberFormat.h"
#include "gui/update/IndexDownload.h"
#include "gui/update/IndexUpdate.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <stdexcept>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// The transfer alone: the same download into a temporary file, with nothing loaded.
void download(const QUrl &url, const QString &folder)
{
    QTemporaryFile file(folder + QStringLiteral("/download-XXXXXX"));
    if (!file.open())
        throw std::runtime_error("cannot make a temporary file in " + folder.toStdString());
    IndexDownload transfer{DownloadLimits()};
    QEventLoop loop;
    QObject::connect(&transfer, &IndexDownload::finished, &loop, &QEventLoop::quit);
    transfer.start(url, &file);
    loop.exec();
    if (transfer.result().status != IndexDownload::Result::Status::Done)
        throw std::runtime_error("download failed: " + transfer.result().message.toStdString());
}

// An index folder holding an older, different index file, as before an update.
QString prepareIndexFolder(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    const QString indexPath = dir.filePath(QStringLiteral("SNP-Index.csv"));
    QFile older(indexPath);
    if (!older.open(QIODevice::WriteOnly) || older.write("SNP,Haplogroup\n") < 0)
        throw std::runtime_error("cannot write " + indexPath.toStdString());
    return indexPath;
}

// The loaded rows come back, so that they are freed outside the timed part, as the load's are.
UpdateOutcome update(const QUrl &url, const QString &indexPath)
{
    IndexUpdate run(indexPath, kWordWrap, englishFormat());
    UpdateOutcome outcome = run.Run(url);
    if (outcome.result != UpdateOutcome::Result::Updated)
        throw std::runtime_error("update failed: " + outcome.message.toStdString());
    return outcome;
}

} // namespace

void MeasureUpdate(const Dataset &dataset, const Report &report)
{
    // The server holds the file in memory beside the client's copy and the load: past this
    // size the benchmark would measure its own buffers.
    constexpr qint64 kLargestServed = qint64(100) << 20;
    if (QFileInfo(dataset.path).size() > kLargestServed)
        return;
    LoopbackHttpServer server;
    server.serve("/SNP-Index.csv", HttpAnswer::file(fileBytes(dataset.path)));
    const QUrl url = server.url("/SNP-Index.csv");
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");

    const NumberFormat format = englishFormat();
    const Timing load = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        const CsvLoader::LoadedRows rows = LoadedIndex::Read(dataset.path, kWordWrap, format);
        watch.Stop();
    });
    const Timing transfer = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        watch.Start();
        download(url, folder.path());
        watch.Stop();
    });
    const Timing whole = TimeRepeated(dataset.runs, [&](Stopwatch &watch) {
        const QString indexPath = prepareIndexFolder(folder.path());
        watch.Start();
        const UpdateOutcome outcome = update(url, indexPath);
        watch.Stop();
    });
    Timing beyond = whole;
    beyond.bestMs = whole.bestMs - transfer.bestMs;
    beyond.medianMs = whole.medianMs - transfer.medianMs;
    beyond.bestCpuMs = whole.bestCpuMs - transfer.bestCpuMs;
    report.AddTiming(dataset.name, QStringLiteral("update, transfer"), transfer);
    report.AddTiming(dataset.name, QStringLiteral("update, whole"), whole);
    // Judged against the best load of this run, to a tenth of a millisecond.
    const double loadLimit = std::round(load.bestMs * 10) / 10;
    report.AddTiming(dataset.name, QStringLiteral("update beyond transfer"), beyond, loadLimit);
}
