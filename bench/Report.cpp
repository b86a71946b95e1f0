/*
 * Formats each measure into one aligned console row and, when a path was given, one tab-separated
 * row. Every Add method funnels into add: memory and file sizes become megabytes with no CPU time,
 * one run and no limit of their own. Begin must come first, since it is the only call that
 * truncates the file; each later row reopens the file to append.
 */
#include "Report.h"

#include "Targets.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

void Report::Begin() const
{
    // The title widths match the row format in add, where a 9.1f figure, a space and a 2-wide unit
    // fill 12 columns.
    std::printf("%-8s %-24s %12s %12s %12s %5s   %-15s %s\n", "data", "measure", "best", "median",
                "cpu (best)", "runs", "target", "verdict");
    std::fflush(stdout);
    writeTsv("dataset\tmeasure\tbest\tmedian\tcpu\tunit\truns\ttarget\tverdict\n", true);
}

void Report::AddTiming(const QString &dataset, const QString &measure, const Timing &timing,
                       std::optional<double> limit) const
{
    add({dataset, measure, timing.bestMs, timing.medianMs, timing.bestCpuMs, "ms", timing.runs, limit});
}

void Report::AddMemory(const QString &dataset, const QString &measure, qint64 bytes) const
{
    addMegabytes(dataset, measure, bytes);
}

void Report::AddFileSize(const QString &dataset, const QString &measure, qint64 bytes) const
{
    addMegabytes(dataset, measure, bytes);
}

void Report::addMegabytes(const QString &dataset, const QString &measure, qint64 bytes) const
{
    // Megabytes of 10^6 bytes, as the targets use: 160,000,000 bytes gives 160.0.
    const double megabytes = static_cast<double>(bytes) / 1e6;
    add({dataset, measure, megabytes, megabytes, std::nullopt, "MB", 1, std::nullopt});
}

void Report::add(const Line &line) const
{
    // A limit passed by the caller wins over the table; with neither, the row carries no verdict.
    const std::optional<double> target = line.limit ? line.limit : TargetFor(line.dataset, line.measure);
    // Only the best figure is judged: a best of 14.2 ms against 15 is PASS even when the median is
    // 16.
    const char *verdict = !target ? "" : line.best <= *target ? "PASS" : "MISS";
    const QByteArray dataset = line.dataset.toUtf8();
    const QByteArray measure = line.measure.toUtf8();
    const QByteArray unit(line.unit);
    const QByteArray targetText = target ? "<= " + QByteArray::number(*target) + " " + unit : "-";
    const QByteArray cpuText = line.cpu ? QByteArray::number(*line.cpu, 'f', 1) + " " + unit : "-";
    std::printf("%-8s %-24s %9.1f %-2s %9.1f %-2s %12s %5d   %-15s %s\n", dataset.constData(),
                measure.constData(), line.best, line.unit, line.median, line.unit,
                cpuText.constData(), line.runs, targetText.constData(), verdict);
    std::fflush(stdout);

    const QByteArrayList fields = {dataset,
                                   measure,
                                   QByteArray::number(line.best, 'f', 3),
                                   QByteArray::number(line.median, 'f', 3),
                                   line.cpu ? QByteArray::number(*line.cpu, 'f', 3) : QByteArray(),
                                   unit,
                                   QByteArray::number(line.runs),
                                   target ? QByteArray::number(*target) : QByteArray(),
                                   verdict};
    writeTsv(fields.join('\t') + '\n', false);
}

void Report::writeTsv(const QByteArray &text, bool truncate) const
{
    // Without a path the console row is the only output.
    if (m_tsvPath.isEmpty())
        return;
    QFile file(m_tsvPath);
    const QIODevice::OpenMode mode = truncate ? QIODevice::Truncate : QIODevice::Append;
    if (!file.open(QIODevice::WriteOnly | mode) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + m_tsvPath.toStdString());
}
