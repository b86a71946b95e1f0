#pragma once

#include "Timing.h"

#include <QString>

#include <optional>
#include <utility>

// Prints one line per measure for people (aligned, with the target and PASS or MISS) and,
// when given a file, appends the same figures to it as tab-separated values for scripts.
// A timed measure is judged by its best wall time, as the peers are, so that other work on
// the machine does not decide the verdict.
class Report
{
public:
    explicit Report(QString tsvPath = QString()) : m_tsvPath(std::move(tsvPath)) {}

    // Prints the column titles and starts the tab-separated file afresh.
    void Begin() const;
    // Judged against the measure's target, or against `limit` (ms) where one is measured in
    // the same run.
    void AddTiming(const QString &dataset, const QString &measure, const Timing &timing,
                   std::optional<double> limit = std::nullopt) const;
    void AddMemory(const QString &dataset, const QString &measure, qint64 bytes) const;
    void AddFileSize(const QString &dataset, const QString &measure, qint64 bytes) const;

private:
    struct Line
    {
        QString dataset;
        QString measure;
        double best;
        double median;
        std::optional<double> cpu;
        const char *unit;
        int runs;
        std::optional<double> limit;
    };

    void addMegabytes(const QString &dataset, const QString &measure, qint64 bytes) const;
    void add(const Line &line) const;
    void writeTsv(const QByteArray &text, bool truncate) const;

    QString m_tsvPath;
};
