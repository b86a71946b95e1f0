/*
 * Starts a one-millisecond precise timer on construction; each firing keeps the largest gap since
 * the last one, and LongestMs counts the open gap too.
 */
#include "StallWatch.h"

#include <algorithm>

StallWatch::StallWatch()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &StallWatch::fired);
    m_clock.start();
    m_timer.start();
}

double StallWatch::LongestMs() const
{
    return double(std::max(m_longestNs, m_clock.nsecsElapsed() - m_lastNs)) / 1e6;
}

void StallWatch::fired()
{
    const qint64 now = m_clock.nsecsElapsed();
    m_longestNs = std::max(m_longestNs, now - m_lastNs);
    m_lastNs = now;
}
