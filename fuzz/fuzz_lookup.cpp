// The lookup of a SNP and its downstream list against plain scans of the index grid: in a grid
// filled cell by cell, by scanning, and in an index loaded from a file, through the lookup
// index built after the load, as the window looks up.
#include "FuzzSupport.h"

#include "core/index/ColumnTitles.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "core/text/AutomaticCompare.h"
#include "core/text/AutomaticSort.h"
#include "core/text/NumberFormat.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool load = data.ConsumeBool();
    const QString entry = data.ConsumeBool() ? consumeWord(data, 4) : consumeText(data, 4);
    LoadedIndex index;
    SnpGrid &indexGrid = index.Grid();
    if (load) {
        const bool wordWrap = data.ConsumeBool();
        const std::vector<uint8_t> file = data.ConsumeRemainingBytes<uint8_t>();
        try {
            index.Load(memoryFile(file.data(), file.size()), wordWrap, NumberFormat{QStringLiteral("."), QStringLiteral(",")});
        } catch (const KelvError &) {
            return 0;
        }
        WriteColumnTitles(indexGrid);
        index.BuildLookupIndex();
    } else {
        fillGrid(data, indexGrid);
    }
    const LookupIndex *lookup = index.Lookup();
    FUZZ_CHECK(load == (lookup != nullptr));

    int expectedRow = 0;
    for (int row = 1; row < indexGrid.RowCount() && expectedRow == 0; ++row) {
        if (EqualUpperAtoZ(TrimControls(indexGrid.CellView(SnpColumn::Snp, row)), TrimControls(entry)))
            expectedRow = row;
    }
    FUZZ_CHECK(FindSnpRow(indexGrid, entry, lookup) == expectedRow);

    const QString haplogroup = expectedRow > 0 ? indexGrid.Cells(SnpColumn::Haplogroup, expectedRow) : entry;
    std::vector<int> listed;
    for (int row = 1; row < indexGrid.RowCount() && listed.size() < std::size_t(kDownstreamRowLimit - 1); ++row) {
        if (indexGrid.CellView(SnpColumn::Haplogroup, row).startsWith(haplogroup) || haplogroup.isEmpty())
            listed.push_back(row);
    }
    // The list ends at its last row with a SNP name.
    while (!listed.empty() && indexGrid.CellView(SnpColumn::Snp, listed.back()).isEmpty())
        listed.pop_back();

    SnpGrid resultGrid;
    const int count = FillDownstreamList(indexGrid, resultGrid, haplogroup, lookup);
    FUZZ_CHECK(count == int(listed.size()));
    FUZZ_CHECK(resultGrid.RowCount() == count + 1);
    // Scanning lists the rows in index order.
    if (!lookup) {
        for (int i = 0; i < count; ++i)
            for (int column = 0; column < kSnpColumnCount; ++column)
                FUZZ_CHECK(resultGrid.CellView(column, i + 1) == indexGrid.CellView(column, listed[i]));
    }

    // Sorted, either list holds the rows in the order that a stable sort of them gives.
    resultGrid.SetSortColumn(ColumnIndex(SnpColumn::Haplogroup));
    std::vector<QStringView> haplogroups;
    for (const int row : listed)
        haplogroups.push_back(indexGrid.CellView(SnpColumn::Haplogroup, row));
    const std::vector<quint32> order = AutomaticSortOrder(haplogroups);
    for (int i = 0; i < count; ++i)
        for (int column = 0; column < kSnpColumnCount; ++column)
            FUZZ_CHECK(resultGrid.CellView(column, i + 1) == indexGrid.CellView(column, listed[order[std::size_t(i)]]));
    for (int row = 2; row < resultGrid.RowCount(); ++row)
        FUZZ_CHECK(CompareAutomatic(resultGrid.CellView(SnpColumn::Haplogroup, row - 1), resultGrid.CellView(SnpColumn::Haplogroup, row)) <= 0);
    return 0;
}
