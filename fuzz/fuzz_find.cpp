// FindFirst and FindNext against a plain scan of every cell, column by column.
#include "FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    SnpGrid grid;
    fillGrid(data, grid);
    const QString text = data.ConsumeBool() ? consumeWord(data, 3) : consumeText(data, 4);

    const QString needle = text.toUpper();
    std::vector<CellRef> matches;
    if (!needle.isEmpty()) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            for (int row = 1; row < grid.RowCount(); ++row) {
                const QString cell = grid.Cells(column, row);
                const bool match = needle == QLatin1String("\"\"") ? cell.isEmpty() : cell.toUpper().contains(needle);
                if (match)
                    matches.push_back({column, row});
            }
        }
    }

    FUZZ_CHECK(grid.FindFirst(text) == (matches.empty() ? CellRef{} : matches.front()));
    // FindNext walks the matches in turn, reports none after the last and starts over.
    for (std::size_t i = 1; i <= matches.size() + 1; ++i) {
        const CellRef expected = i < matches.size() ? matches[i] : i == matches.size() ? CellRef{} : matches.empty() ? CellRef{} : matches.front();
        FUZZ_CHECK(grid.FindNext() == expected);
    }
    return 0;
}
