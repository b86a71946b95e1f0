#pragma once

#include "core/text/Scanning.h"

#include <QStringView>
#include <QtGlobal>

// A hash on which names that EqualUpperAtoZ calls equal agree: FNV-1a over the upper-cased
// code units, then mixed so that every bit depends on every unit. FNV alone leaves its low
// bits to the low bits of the units, so that names such as Z1001, Z1002, ... would crowd into
// neighbouring slots of a table indexed by them.
inline quint64 HashUpperAtoZ(QStringView text)
{
    quint64 hash = 14695981039346656037ull;
    for (const QChar c : text) {
        hash ^= UpperAtoZ(c.unicode());
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    return hash;
}
