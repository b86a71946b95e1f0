#pragma once

#include "core/lookup/DownstreamIndex.h"
#include "core/lookup/SnpNameKey.h"

#include <QStringView>

#include <absl/container/flat_hash_set.h>

#include <cstddef>
#include <memory>

class SnpGrid;

// What a lookup needs of an index grid, worked out once over its data rows so that a lookup
// reads a handful of rows instead of all of them: a hash table from each SNP name (column 0,
// trimmed of U+0000 .. U+0020 with a to z upper-cased) to the first row that holds it, and the
// rows ordered by haplogroup (DownstreamIndex), off which each downstream list is read. It
// answers for the grid as it was built over; LoadedIndex drops it at the grid's next change.
class LookupIndex
{
public:
    explicit LookupIndex(const SnpGrid &grid);

    // The first data row whose SNP cell, trimmed and upper-cased as above, equals the key,
    // which is trimmed already (a to z may be in either case); 0 when there is none.
    int FirstRowOfSnp(const SnpGrid &grid, QStringView trimmedKey) const;

    const DownstreamIndex &Downstream() const { return *m_downstream; }

private:
    // A name looked up in a grid.
    struct NameInGrid
    {
        const SnpGrid *grid;
        QStringView name;
    };
    // A row going in, with its name's hash.
    struct RowWithName
    {
        operator quint32() const { return row; }

        quint32 row;
        std::size_t hash;
    };

    // The table holds row numbers and tells them apart by the SNP names in the grid it is
    // built over: four bytes a slot, where a table of names would hold a 16-byte view each.
    struct RowHash
    {
        using is_transparent = void;
        const SnpGrid *grid;
        std::size_t operator()(quint32 row) const;
        std::size_t operator()(const NameInGrid &name) const;
        std::size_t operator()(const RowWithName &row) const { return row.hash; }
        std::size_t operator()(const HashedSnpName &name) const { return name.hash; }
    };
    struct RowEqual
    {
        using is_transparent = void;
        const SnpGrid *grid;
        bool operator()(quint32 a, quint32 b) const;
        bool operator()(quint32 row, const NameInGrid &name) const;
        bool operator()(const NameInGrid &name, quint32 row) const { return (*this)(row, name); }
        bool operator()(quint32 a, const RowWithName &b) const { return (*this)(a, b.row); }
        bool operator()(const RowWithName &a, quint32 b) const { return (*this)(a.row, b); }
    };

    void buildSnpTable(const SnpGrid &grid);

    absl::flat_hash_set<quint32, RowHash, RowEqual> m_firstRowOfSnp;
    std::unique_ptr<DownstreamIndex> m_downstream;
};
