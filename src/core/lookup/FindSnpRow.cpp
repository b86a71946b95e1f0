#include "core/lookup/FindSnpRow.h"

#include "core/index/SnpGrid.h"
#include "core/text/Trim.h"

namespace {

char16_t upperAtoZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Compares in place, so that scanning a million rows builds no upper-cased copies.
bool equalUpperAtoZ(QStringView cell, QStringView key)
{
    if (cell.size() != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (upperAtoZ(cell[i].unicode()) != upperAtoZ(key[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

int FindSnpRow(SnpGrid &indexGrid, QStringView entryText)
{
    const UpdateBracket bracket(indexGrid);
    const QStringView key = TrimControls(entryText);
    const int rowCount = indexGrid.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        if (equalUpperAtoZ(TrimControls(indexGrid.CellView(0, row)), key))
            return row;
    }
    return 0;
}
