#include "core/lookup/LookupIndex.h"

#include "core/index/ParallelParts.h"
#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

#include <algorithm>

namespace {

template<typename T>
void prefetchForWrite(const T *address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address, 1);
#else
    Q_UNUSED(address);
#endif
}

quint8 tagOf(quint64 hash)
{
    return static_cast<quint8>(hash);
}

QStringView snpKeyOf(const SnpGrid &grid, int row)
{
    return TrimControls(grid.CellView(SnpColumn::Snp, row));
}

} // namespace

LookupIndex::LookupIndex(const SnpGrid &grid)
{
    // The two parts read the grid only, and each writes its own members.
    RunParts(2, [this, &grid](int part, int) {
        if (part == 0)
            buildSnpTable(grid);
        else
            m_downstream = std::make_unique<DownstreamIndex>(grid);
    });
}

std::size_t LookupIndex::slotOf(quint64 hash) const
{
    // The high half of the hash scaled to the table's size.
    return std::size_t(((hash >> 32) * quint64(m_snpRows.size())) >> 32);
}

void LookupIndex::buildSnpTable(const SnpGrid &grid)
{
    const int rowCount = grid.RowCount();
    // At most four fifths full: a probe still rarely goes far.
    const std::size_t size = std::size_t(std::max(rowCount, 1)) * 5 / 4 + 1;
    m_snpRows.assign(size, 0);
    m_snpTags.assign(size, 0);
    // Rows go in in batches whose slots are fetched ahead: the table is larger than the
    // caches, and each insert would otherwise wait for its slot.
    constexpr int kBatch = 16;
    quint64 hashes[kBatch];
    for (int batchStart = 1; batchStart < rowCount; batchStart += kBatch) {
        const int batchEnd = std::min(rowCount, batchStart + kBatch);
        for (int row = batchStart; row < batchEnd; ++row) {
            hashes[row - batchStart] = HashUpperAtoZ(snpKeyOf(grid, row));
            const std::size_t slot = slotOf(hashes[row - batchStart]);
            prefetchForWrite(&m_snpRows[slot]);
            prefetchForWrite(&m_snpTags[slot]);
        }
        for (int row = batchStart; row < batchEnd; ++row) {
            const quint64 hash = hashes[row - batchStart];
            const quint8 tag = tagOf(hash);
            std::size_t slot = slotOf(hash);
            bool known = false;
            while (m_snpRows[slot] != 0) {
                if (m_snpTags[slot] == tag && EqualUpperAtoZ(snpKeyOf(grid, int(m_snpRows[slot])), snpKeyOf(grid, row))) {
                    // The first row with the name is the one looked up.
                    known = true;
                    break;
                }
                if (++slot == size)
                    slot = 0;
            }
            if (!known) {
                m_snpRows[slot] = static_cast<quint32>(row);
                m_snpTags[slot] = tag;
            }
        }
    }
}

int LookupIndex::FirstRowOfSnp(const SnpGrid &grid, QStringView trimmedKey) const
{
    const quint64 hash = HashUpperAtoZ(trimmedKey);
    const quint8 tag = tagOf(hash);
    for (std::size_t slot = slotOf(hash); m_snpRows[slot] != 0;) {
        if (m_snpTags[slot] == tag && EqualUpperAtoZ(snpKeyOf(grid, int(m_snpRows[slot])), trimmedKey))
            return int(m_snpRows[slot]);
        if (++slot == m_snpRows.size())
            slot = 0;
    }
    return 0;
}
