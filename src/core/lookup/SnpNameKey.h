#pragma once

#include "core/text/Scanning.h"

#include <QStringView>
#include <QtGlobal>

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <cstddef>
#include <vector>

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

// A name with its hash, worked out once: a table asked to fetch the name's slot ahead
// (prefetch) and then to find or insert it does not hash the name twice.
struct HashedSnpName
{
    explicit HashedSnpName(QStringView text) : name(text), hash(static_cast<std::size_t>(HashUpperAtoZ(text))) {}
    // The key a table stores for it.
    operator QStringView() const { return name; }

    QStringView name;
    std::size_t hash;
};

// The hash and the equality of a table keyed by SNP names: names equal but for the case of a
// to z are one key.
struct SnpNameHash
{
    using is_transparent = void;
    std::size_t operator()(QStringView name) const { return static_cast<std::size_t>(HashUpperAtoZ(name)); }
    std::size_t operator()(const HashedSnpName &name) const { return name.hash; }
};

struct SnpNameEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return EqualUpperAtoZ(a, b); }
};

// Abseil's open-addressing table keyed by SNP names, which are views of texts held elsewhere.
template <typename Value>
using SnpNameMap = absl::flat_hash_map<QStringView, Value, SnpNameHash, SnpNameEqual>;

// Calls visit(item, hashedName) for each item from first to last (an integer range) with its
// name, nameOf(item), in order, for which keep(hashedName) holds; the name's slot in the table
// asked from memory some items before its turn: the slots of a large table lie all over it,
// and the waits for them then overlap.
template <typename Table, typename NameOf, typename Keep, typename Visit>
void ForEachNamePrefetched(const Table &table, int first, int last, NameOf nameOf, Keep keep, Visit visit)
{
    constexpr int kAhead = 16;
    struct Pending
    {
        int item;
        HashedSnpName name;
    };
    std::vector<Pending> ahead;
    ahead.reserve(kAhead);
    for (int batchStart = first; batchStart < last; batchStart += kAhead) {
        ahead.clear();
        for (int item = batchStart; item < std::min(last, batchStart + kAhead); ++item) {
            HashedSnpName name(nameOf(item));
            if (!keep(name))
                continue;
            table.prefetch(name);
            ahead.push_back({item, name});
        }
        for (const Pending &pending : ahead)
            visit(pending.item, pending.name);
    }
}

// The same for every item.
template <typename Table, typename NameOf, typename Visit>
void ForEachNamePrefetched(const Table &table, int first, int last, NameOf nameOf, Visit visit)
{
    ForEachNamePrefetched(table, first, last, nameOf, [](const HashedSnpName &) { return true; }, visit);
}
