// Prints the text that the window's Copy command puts on the clipboard after looking up one
// SNP in an index file, worked out by the window's own core calls: the reference against
// which the command-line tool's downstream lists are checked.
//   window_block INDEX_FILE SNP
#include "core/KelvError.h"
#include "core/index/ColumnTitles.h"
#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "core/text/ClipboardBlock.h"
#include "core/text/NumberFormat.h"

#include <QLocale>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_block INDEX_FILE SNP\n");
        return 2;
    }
    SnpGrid indexGrid;
    try {
        indexGrid.LoadFromCSV(QString::fromLocal8Bit(argv[1]), -1);
    } catch (const KelvError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 2;
    }
    CleanIndex(indexGrid, false, NumberFormat::FromLocale(QLocale()));
    const int row = FindSnpRow(indexGrid, QString::fromLocal8Bit(argv[2]));
    if (row == 0)
        return 1;
    SnpGrid resultGrid;
    FillDownstreamList(indexGrid, resultGrid, indexGrid.Cells(SnpColumn::Haplogroup, row));
    resultGrid.SetSortColumn(ColumnIndex(SnpColumn::Haplogroup));
    WriteColumnTitles(resultGrid);
    const QByteArray block = ClipboardBlock(resultGrid).toUtf8();
    std::fwrite(block.constData(), 1, static_cast<size_t>(block.size()), stdout);
    return 0;
}
