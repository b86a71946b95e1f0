/*
 * Tests FindSnpRow, which returns the first data row whose SNP cell equals the entry once both are
 * trimmed and upper-cased, or 0 when none does. Trimming removes blanks and control characters but
 * not the no-break space, and upper-casing does not join é with É. Every case runs twice, once by
 * scanning and once after a LoadedIndex has built its lookup index, and both runs must give the
 * same row. A last test checks that the search leaves the grid and its signals untouched.
 */
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/FindSnpRow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// An index grid with the titles in row 0 and the given SNP names in rows 1, 2, ...
void fillSnps(SnpGrid &grid, const QStringList &snps)
{
    // Row 0 holds the titles, so the SNP at list position i lands in row i + 1.
    grid.SetRowCount(snps.size() + 1);
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(1, 0, QStringLiteral("Haplogroup"));
    for (int i = 0; i < snps.size(); ++i) {
        grid.SetCells(0, i + 1, snps[i]);
        grid.SetCells(1, i + 1, QStringLiteral("R1b"));
    }
}

} // namespace

class TestFindSnpRow : public QObject
{
    Q_OBJECT

private slots:
    void findsFirstEqualRow_data();
    void findsFirstEqualRow();
    void changesNothingAndClosesItsBracket();
};

void TestFindSnpRow::findsFirstEqualRow_data()
{
    QTest::addColumn<QStringList>("snps");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("indexed");

    // Each case twice: by scanning the rows, and through the grid's lookup index.
    for (const bool indexed : {false, true}) {
        // The suffix keeps the two passes' row names apart in the test output.
        const auto newRow = [indexed](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QString::fromLatin1(name) + (indexed ? QLatin1String(", indexed") : QLatin1String(""))));
        };

        const QStringList index = {"L21", "M269", "P312", "U106"};
        newRow("exact") << index << "M269" << 2 << indexed;
        newRow("blanks at both ends, lower case") << index << "  m269 " << 2 << indexed;
        newRow("controls at both ends") << index << "\t\r\nM269\x01" << 2 << indexed;
        newRow("cell trimmed and upper-cased too") << QStringList{"L21", " \tm269\t"} << "M269" << 2 << indexed;
        newRow("inner blank counts") << index << "M 269" << 0 << indexed;
        newRow("no-break space is not trimmed") << index << "\u00A0M269" << 0 << indexed;
        newRow("a longer name is not equal") << index << "M26" << 0 << indexed;
        newRow("not there") << index << "M999" << 0 << indexed;
        newRow("e acute does not match E acute") << QStringList{"\u00C9"} << "\u00E9" << 0 << indexed;
        newRow("E acute does not match e acute") << QStringList{"\u00E9"} << "\u00C9" << 0 << indexed;
        newRow("e acute matches itself") << QStringList{"X", "\u00E9"} << " \u00E9 " << 2 << indexed;
        // An entry of blanks trims to empty and finds the first empty cell, row 2 rather than row
        // 4.
        newRow("only blanks find the first empty SNP cell")
            << QStringList{"L21", "", "M269", ""} << "  " << 2 << indexed;
        newRow("only blanks find a cell of blanks") << QStringList{"L21", " \t ", ""} << " " << 2 << indexed;
        newRow("only blanks with no empty cell") << index << "   " << 0 << indexed;
        // "m269" in row 2 equals M269 once upper-cased, so it wins over the later exact rows.
        newRow("duplicates: the lower row") << QStringList{"L21", "m269", "M269", "M269 "} << "M269" << 2 << indexed;
        newRow("title row is never compared") << index << "snp" << 0 << indexed;
        newRow("a data row named like the title") << QStringList{"L21", "SNP"} << "snp" << 2 << indexed;
        newRow("grid of titles only") << QStringList{} << "M269" << 0 << indexed;
    }
}

void TestFindSnpRow::findsFirstEqualRow()
{
    QFETCH(QStringList, snps);
    QFETCH(QString, entry);
    QFETCH(int, row);
    QFETCH(bool, indexed);

    LoadedIndex index;
    SnpGrid &grid = index.Grid();
    fillSnps(grid, snps);
    // The lookup index is built after the grid is filled, so it covers the rows just written.
    if (indexed)
        index.BuildLookupIndex();

    // The same call is made in both passes; only whether the lookup index was built differs.
    QCOMPARE(FindSnpRow(grid, entry, index.Lookup()), row);
}

void TestFindSnpRow::changesNothingAndClosesItsBracket()
{
    SnpGrid grid;
    fillSnps(grid, {"L21", " m269 "});
    QSignalSpy aboutToChange(&grid, &SnpGrid::aboutToChange);
    QSignalSpy cellChanged(&grid, &SnpGrid::cellChanged);

    QCOMPARE(FindSnpRow(grid, u"M269"), 2);

    QVERIFY(!grid.IsUpdating());
    QCOMPARE(aboutToChange.count(), 0);
    QCOMPARE(cellChanged.count(), 0);
    // Trimming and upper-casing apply only to the comparison; the stored cell keeps its blanks and
    // lower case.
    QCOMPARE(grid.Cells(0, 2), QStringLiteral(" m269 "));
    QCOMPARE(grid.RowCount(), 3);
}

QTEST_GUILESS_MAIN(TestFindSnpRow)
#include "test_findsnprow.moc"
