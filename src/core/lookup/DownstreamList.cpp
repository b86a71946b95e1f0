#include "core/lookup/DownstreamList.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/LookupIndex.h"

namespace {

constexpr std::size_t kMostListed = kDownstreamRowLimit - 1;

} // namespace

bool BeginsWithHaplogroup(QStringView rowHaplogroup, QStringView haplogroup)
{
    // Not QStringView::startsWith, which says a null text does not begin with an empty one. A
    // plain loop: it runs on every index row, and most rows differ from the haplogroup within
    // its first few code units.
    if (rowHaplogroup.size() < haplogroup.size())
        return false;
    for (qsizetype i = 0; i < haplogroup.size(); ++i) {
        if (rowHaplogroup[i] != haplogroup[i])
            return false;
    }
    return true;
}

std::size_t CountDownstreamRows(const SnpGrid &indexGrid, QStringView haplogroup)
{
    std::size_t count = 0;
    const int indexRows = indexGrid.RowCount();
    for (int row = 1; row < indexRows; ++row) {
        if (BeginsWithHaplogroup(indexGrid.CellView(SnpColumn::Haplogroup, row), haplogroup))
            ++count;
    }
    return count;
}

std::vector<int> DownstreamRowsInIndexOrder(const SnpGrid &indexGrid, QStringView haplogroup)
{
    std::vector<int> rows;
    const int indexRows = indexGrid.RowCount();
    for (int row = 1; row < indexRows && rows.size() < kMostListed; ++row) {
        if (BeginsWithHaplogroup(indexGrid.CellView(SnpColumn::Haplogroup, row), haplogroup))
            rows.push_back(row);
    }
    while (!rows.empty() && indexGrid.CellView(SnpColumn::Snp, rows.back()).isEmpty())
        rows.pop_back();
    return rows;
}

int FillDownstreamList(SnpGrid &indexGrid, SnpGrid &resultGrid, QStringView haplogroup, const LookupIndex *lookup)
{
    // Declared in this order so the result grid's bracket closes first.
    const UpdateBracket indexBracket(indexGrid);
    const UpdateBracket resultBracket(resultGrid);

    // With the lookup index the rows are read off the rows in haplogroup order, already as
    // the sort will leave them; else a scan finds them in index order.
    const std::vector<int> rows =
        lookup ? lookup->Downstream().Rows(haplogroup, false) : DownstreamRowsInIndexOrder(indexGrid, haplogroup);

    resultGrid.Clear();
    resultGrid.ClearSortColumn();
    // Sized to the list at once, so that the copy never grows it.
    resultGrid.SetRowCount(int(rows.size()) + 1);
    resultGrid.CopyRows(indexGrid, rows.data(), qsizetype(rows.size()), 1, kSnpColumnCount);
    if (lookup)
        resultGrid.NoteRowsAscendBy(ColumnIndex(SnpColumn::Haplogroup));
    return resultGrid.RowCount() - 1;
}
