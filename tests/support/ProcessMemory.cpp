/*
 * Finds the status line that begins with the key and a colon, and turns its kilobytes into bytes.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

qint64 processMemory(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    return -1;
}
