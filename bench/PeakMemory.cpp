/*
 * Reads the process's peak resident memory from the VmHWM line of /proc/self/status, in bytes.
 * Falls back to getrusage when the file cannot be opened or has no such line.
 */
#include "PeakMemory.h"

#include <QFile>

#include <sys/resource.h>

qint64 PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The line reads "VmHWM:    123456 kB".
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is taken as kilobytes, as Linux reports it.
    return static_cast<qint64>(usage.ru_maxrss) * 1024;
}
