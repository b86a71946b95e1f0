#pragma once

#include <QtGlobal>

#include <functional>

// Brackets the part of one run that counts; what a run does outside the bracket (making a
// fresh grid, destroying it) is not timed. Both the wall time and the process's CPU time
// are taken: on a busy machine the CPU time still shows what the work itself costs.
class Stopwatch
{
public:
    void Start();
    void Stop();
    qint64 WallNs() const { return m_wallNs; }
    qint64 CpuNs() const { return m_cpuNs; }

private:
    qint64 m_wallNs = 0;
    qint64 m_cpuNs = 0;
};

struct Timing
{
    double bestMs = 0;
    double medianMs = 0;
    double bestCpuMs = 0;
    int runs = 0;
};

// Runs the body the given number of times and keeps the best and the median wall time and
// the best CPU time of the bracketed parts.
Timing TimeRepeated(int runs, const std::function<void(Stopwatch &)> &body);
