#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest stretch in which this thread's event loop did not run, for as long as the watch
// lives: a timer asks to fire every millisecond, and the watch notes the gaps between firings.
class StallWatch : public QObject
{
public:
    StallWatch();

    // The longest gap so far, the one still open included.
    double LongestMs() const;

private:
    void fired();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};
