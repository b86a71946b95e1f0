/*
 * Stopwatch reads the process CPU clock and the monotonic clock, and TimeRepeated runs a body once
 * per run with a fresh Stopwatch, turning each bracket into milliseconds before taking minimum and
 * median.
 */
#include "Timing.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

qint64 nowNs(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the middle pair: 3, 5, 8, 10 gives 6.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

void Stopwatch::Start()
{
    // The wall readings sit inside the CPU readings at both ends, so the wall span holds no CPU
    // clock call.
    m_cpuNs = nowNs(CLOCK_PROCESS_CPUTIME_ID);
    m_wallNs = nowNs(CLOCK_MONOTONIC);
}

void Stopwatch::Stop()
{
    m_wallNs = nowNs(CLOCK_MONOTONIC) - m_wallNs;
    m_cpuNs = nowNs(CLOCK_PROCESS_CPUTIME_ID) - m_cpuNs;
}

Timing TimeRepeated(int runs, const std::function<void(Stopwatch &)> &body)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        Stopwatch watch;
        body(watch);
        wall.push_back(static_cast<double>(watch.WallNs()) / 1e6);
        cpu.push_back(static_cast<double>(watch.CpuNs()) / 1e6);
    }
    Timing timing;
    timing.runs = runs;
    // With zero runs every figure stays 0.
    if (runs > 0) {
        timing.bestMs = *std::min_element(wall.begin(), wall.end());
        timing.medianMs = median(wall);
        timing.bestCpuMs = *std::min_element(cpu.begin(), cpu.end());
    }
    return timing;
}
