#pragma once

#include "core/lookup/DownstreamIndex.h"

#include <QStringView>

#include <memory>

#include <vector>

class SnpGrid;

// What a lookup needs of an index grid, worked out once over its data rows so that a lookup
// reads a handful of rows instead of all of them: a hash table from each SNP name (column 0,
// trimmed of U+0000 .. U+0020 with a to z upper-cased) to the first row that holds it, and the
// rows ordered by haplogroup (DownstreamIndex), off which each downstream list is read. It
// answers for the grid as it was built over; SnpGrid drops it at the grid's next change.
class LookupIndex
{
public:
    explicit LookupIndex(const SnpGrid &grid);

    // The first data row whose SNP cell, trimmed and upper-cased as above, equals the key,
    // which is trimmed already (a to z may be in either case); 0 when there is none.
    int FirstRowOfSnp(const SnpGrid &grid, QStringView trimmedKey) const;

    const DownstreamIndex &Downstream() const { return *m_downstream; }

private:
    void buildSnpTable(const SnpGrid &grid);
    std::size_t slotOf(quint64 hash) const;

    // Open addressing with linear probing: the row (0 for an empty slot) and eight bits of
    // the name's hash, which spare most comparisons with other names.
    std::vector<quint32> m_snpRows;
    std::vector<quint8> m_snpTags;
    std::unique_ptr<DownstreamIndex> m_downstream;
};
