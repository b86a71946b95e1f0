// The lookup of a SNP and its downstream list against plain scans of the index grid.
#include "FuzzSupport.h"

#include "core/lookup/AutomaticCompare.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    SnpGrid indexGrid;
    fillGrid(data, indexGrid);
    const QString entry = data.ConsumeBool() ? consumeWord(data, 4) : consumeText(data, 4);

    int expectedRow = 0;
    for (int row = 1; row < indexGrid.RowCount() && expectedRow == 0; ++row) {
        if (EqualUpperAtoZ(TrimControls(indexGrid.CellView(SnpColumn::Snp, row)), TrimControls(entry)))
            expectedRow = row;
    }
    FUZZ_CHECK(FindSnpRow(indexGrid, entry) == expectedRow);

    const QString haplogroup = expectedRow > 0 ? indexGrid.Cells(SnpColumn::Haplogroup, expectedRow) : entry;
    std::vector<int> listed;
    for (int row = 1; row < indexGrid.RowCount(); ++row) {
        if (indexGrid.CellView(SnpColumn::Haplogroup, row).startsWith(haplogroup) || haplogroup.isEmpty())
            listed.push_back(row);
    }
    // The list ends at its last row with a SNP name.
    while (!listed.empty() && indexGrid.CellView(SnpColumn::Snp, listed.back()).isEmpty())
        listed.pop_back();

    SnpGrid resultGrid;
    const int count = FillDownstreamList(indexGrid, resultGrid, haplogroup);
    FUZZ_CHECK(count == int(listed.size()));
    FUZZ_CHECK(resultGrid.RowCount() == count + 1);
    for (int i = 0; i < count; ++i)
        for (int column = 0; column < kSnpColumnCount; ++column)
            FUZZ_CHECK(resultGrid.CellView(column, i + 1) == indexGrid.CellView(column, listed[i]));

    resultGrid.SetSortColumn(ColumnIndex(SnpColumn::Haplogroup));
    for (int row = 2; row < resultGrid.RowCount(); ++row)
        FUZZ_CHECK(CompareAutomatic(resultGrid.CellView(SnpColumn::Haplogroup, row - 1), resultGrid.CellView(SnpColumn::Haplogroup, row)) <= 0);
    return 0;
}
