/*
 * Finds the first index row whose trimmed SNP cell matches the trimmed entry, using the lookup
 * index when one is given and otherwise scanning rows from 1.
 */
#include "core/lookup/FindSnpRow.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/LookupIndex.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

int FindSnpRow(SnpGrid &indexGrid, QStringView entryText, const LookupIndex *lookup)
{
    const UpdateBracket bracket(indexGrid);
    const QStringView key = TrimControls(entryText);
    // The key is trimmed once here and each cell is trimmed on its own row, so padding on either
    // side never blocks a match.
    if (lookup)
        return lookup->FirstRowOfSnp(indexGrid, key);
    const int rowCount = indexGrid.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        if (EqualUpperAtoZ(TrimControls(indexGrid.CellView(SnpColumn::Snp, row)), key))
            return row;
    }
    return 0;
}
