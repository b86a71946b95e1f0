#pragma once

#include <QtGlobal>

// The most resident memory this process has held so far, in bytes: VmHWM from
// /proc/self/status, or getrusage's ru_maxrss where that file cannot be read.
qint64 PeakResidentBytes();
