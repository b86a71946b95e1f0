#include "core/lookup/DownstreamList.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"

namespace {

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

// Drops the rows after the last one whose SNP cell is not empty; row 0 always stays.
void cutToSize(SnpGrid &grid)
{
    int last = grid.RowCount() - 1;
    while (last > 0 && grid.CellView(SnpColumn::Snp, last).isEmpty())
        --last;
    grid.SetRowCount(last + 1);
}

} // namespace

int FillDownstreamList(SnpGrid &indexGrid, SnpGrid &resultGrid, QStringView haplogroup)
{
    // Declared in this order so the result grid's bracket closes first.
    const UpdateBracket indexBracket(indexGrid);
    const UpdateBracket resultBracket(resultGrid);

    resultGrid.Clear();
    resultGrid.ClearSortColumn();
    resultGrid.SetRowCount(kDownstreamRowLimit);

    // Rows past the limit could not be stored, so the scan ends when the grid is full.
    int listed = 0;
    const int indexRows = indexGrid.RowCount();
    for (int row = 1; row < indexRows && listed < kDownstreamRowLimit - 1; ++row) {
        if (beginsWith(indexGrid.CellView(SnpColumn::Haplogroup, row), haplogroup))
            resultGrid.CopyCells(indexGrid, row, ++listed, kSnpColumnCount);
    }

    cutToSize(resultGrid);
    return resultGrid.RowCount() - 1;
}
