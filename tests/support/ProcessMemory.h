#pragma once

#include <QtGlobal>

// A size that the kernel reports for this process in /proc/self/status, in bytes: "VmRSS"
// (resident now), "VmHWM" (the resident peak) or "VmSize" (address space); -1 when absent.
qint64 processMemory(const char *key);
