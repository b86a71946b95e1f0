#include "core/lookup/DownstreamList.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/LookupIndex.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostListed = kDownstreamRowLimit - 1;

// QStringView::startsWith says a null text does not begin with an empty one; here the empty
// haplogroup begins every text. A plain loop: it runs on every index row, and most rows
// differ from the prefix within its first few code units.
bool beginsWith(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i])
            return false;
    }
    return true;
}

// The matching rows in index order, as many as the result grid can hold.
std::vector<int> scanForRows(const SnpGrid &indexGrid, QStringView haplogroup)
{
    std::vector<int> rows;
    const int indexRows = indexGrid.RowCount();
    for (int row = 1; row < indexRows && rows.size() < kMostListed; ++row) {
        if (beginsWith(indexGrid.CellView(SnpColumn::Haplogroup, row), haplogroup))
            rows.push_back(row);
    }
    return rows;
}

} // namespace

int FillDownstreamList(SnpGrid &indexGrid, SnpGrid &resultGrid, QStringView haplogroup)
{
    // Declared in this order so the result grid's bracket closes first.
    const UpdateBracket indexBracket(indexGrid);
    const UpdateBracket resultBracket(resultGrid);

    // With the lookup index the rows are read off the rows in haplogroup order, already as
    // the sort will leave them; else a scan finds them in index order.
    std::vector<int> rows;
    const LookupIndex *lookup = indexGrid.LookupIndexOrNull();
    if (lookup) {
        rows = lookup->Downstream().Rows(haplogroup, false);
    } else {
        rows = scanForRows(indexGrid, haplogroup);
        // The list ends with its last row whose SNP cell is not empty.
        while (!rows.empty() && indexGrid.CellView(SnpColumn::Snp, rows.back()).isEmpty())
            rows.pop_back();
    }

    resultGrid.Clear();
    resultGrid.ClearSortColumn();
    // Sized to the list at once, so that the copy never grows it.
    resultGrid.SetRowCount(int(rows.size()) + 1);
    resultGrid.CopyRows(indexGrid, rows.data(), qsizetype(rows.size()), 1, kSnpColumnCount);
    if (lookup)
        resultGrid.NoteRowsAscendBy(ColumnIndex(SnpColumn::Haplogroup));
    return resultGrid.RowCount() - 1;
}
