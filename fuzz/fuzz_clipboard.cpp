// The clipboard block of any grid: one CR LF ended line a row and no other carriage return,
// and a size in proportion to the cells.
#include "FuzzSupport.h"

#include "core/text/ClipboardBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    SnpGrid grid;
    fillGrid(data, grid);

    const QString block = ClipboardBlock(grid);

    const int rows = grid.RowCount();
    FUZZ_CHECK(block.count(u'\r') == (rows > 1 ? rows : 0));
    FUZZ_CHECK(block.count(QStringLiteral("\r\n")) == block.count(u'\r'));
    qsizetype cellCharacters = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kSnpColumnCount; ++column)
            cellCharacters += grid.CellView(column, row).size();
    // Quoting doubles a cell's quotes and adds two; each row adds five tabs and a line end.
    FUZZ_CHECK(block.size() <= 2 * cellCharacters + qsizetype(rows) * (2 * kSnpColumnCount + 7));
    return 0;
}
