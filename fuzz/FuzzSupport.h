#pragma once

#include "core/index/SnpGrid.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

// Stops the run with the broken property, so that libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

// A file of these bytes, in memory; its path through /proc opens like any regular file. One
// file serves every run, rewritten each time.
inline QString memoryFile(const uint8_t *data, size_t size)
{
    static const int fd = memfd_create("fuzz.csv", 0);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    FUZZ_CHECK(pwrite(fd, data, size, 0) == ssize_t(size));
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

// A text from the input: UTF-16 code units as they come, so that unpaired surrogates and
// control characters reach the code as often as letters do.
inline QString consumeText(FuzzedDataProvider &data, std::size_t maxUnits)
{
    const std::string bytes = data.ConsumeRandomLengthString(maxUnits * 2);
    return QString(reinterpret_cast<const QChar *>(bytes.data()), qsizetype(bytes.size() / 2));
}

// A text of a small alphabet, so that haplogroups share beginnings and cells repeat.
inline QString consumeWord(FuzzedDataProvider &data, std::size_t maxLength)
{
    static constexpr char16_t kAlphabet[] = u"RrbB1a2 -\t\"";
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    QString word;
    for (std::size_t i = 0; i < length && data.remaining_bytes() > 0; ++i)
        word.append(QChar(kAlphabet[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kAlphabet) - 2)]));
    return word;
}

// A grid of up to 40 rows of up to 8 cells, each a word or, now and then, any text.
inline void fillGrid(FuzzedDataProvider &data, SnpGrid &grid)
{
    const int rows = data.ConsumeIntegralInRange<int>(1, 40);
    grid.SetRowCount(rows);
    grid.RaiseColumnCount(data.ConsumeIntegralInRange<int>(kSnpColumnCount, 8));
    for (int row = 0; row < rows && data.remaining_bytes() > 0; ++row) {
        const int cells = data.ConsumeIntegralInRange<int>(0, grid.ColumnCount());
        for (int column = 0; column < cells; ++column)
            grid.SetCells(column, row, data.ConsumeBool() ? consumeWord(data, 6) : consumeText(data, 12));
    }
}
