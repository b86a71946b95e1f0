#include "core/lookup/LookupIndex.h"

#include "core/index/ParallelParts.h"
#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <algorithm>

namespace {

QStringView snpKeyOf(const SnpGrid &grid, int row)
{
    return TrimControls(grid.CellView(SnpColumn::Snp, row));
}

} // namespace

LookupIndex::LookupIndex(const SnpGrid &grid)
    : m_firstRowOfSnp(0, RowHash{&grid}, RowEqual{&grid})
{
    // The two parts read the grid only, and each writes its own members.
    RunParts(2, [this, &grid](int part, int) {
        if (part == 0)
            buildSnpTable(grid);
        else
            m_downstream = std::make_unique<DownstreamIndex>(grid);
    });
}

std::size_t LookupIndex::RowHash::operator()(quint32 row) const
{
    return SnpNameHash()(snpKeyOf(*grid, int(row)));
}

std::size_t LookupIndex::RowHash::operator()(const NameInGrid &name) const
{
    return SnpNameHash()(name.name);
}

bool LookupIndex::RowEqual::operator()(quint32 a, quint32 b) const
{
    return SnpNameEqual()(snpKeyOf(*grid, int(a)), snpKeyOf(*grid, int(b)));
}

bool LookupIndex::RowEqual::operator()(quint32 row, const NameInGrid &name) const
{
    return SnpNameEqual()(snpKeyOf(*name.grid, int(row)), name.name);
}

void LookupIndex::buildSnpTable(const SnpGrid &grid)
{
    const int rowCount = grid.RowCount();
    // Room for every row at once: the table never grows, so no name is hashed again.
    m_firstRowOfSnp.reserve(std::size_t(std::max(rowCount - 1, 0)));
    // In index order, so that the first row of a name is the one kept.
    ForEachNamePrefetched(
        m_firstRowOfSnp, 1, rowCount, [&grid](int row) { return snpKeyOf(grid, row); },
        [this](int row, const HashedSnpName &name) { m_firstRowOfSnp.insert(RowWithName{quint32(row), name.hash}); });
}

int LookupIndex::FirstRowOfSnp(const SnpGrid &grid, QStringView trimmedKey) const
{
    const auto found = m_firstRowOfSnp.find(NameInGrid{&grid, trimmedKey});
    return found == m_firstRowOfSnp.end() ? 0 : int(*found);
}
