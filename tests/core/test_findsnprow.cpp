#include "core/index/SnpGrid.h"
#include "core/lookup/FindSnpRow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// An index grid with the titles in row 0 and the given SNP names in rows 1, 2, ...
void fillSnps(SnpGrid &grid, const QStringList &snps)
{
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

    const QStringList index = {"L21", "M269", "P312", "U106"};
    QTest::newRow("exact") << index << "M269" << 2;
    QTest::newRow("blanks at both ends, lower case") << index << "  m269 " << 2;
    QTest::newRow("controls at both ends") << index << "\t\r\nM269\x01" << 2;
    QTest::newRow("cell trimmed and upper-cased too") << QStringList{"L21", " \tm269\t"} << "M269" << 2;
    QTest::newRow("inner blank counts") << index << "M 269" << 0;
    QTest::newRow("no-break space is not trimmed") << index << "\u00A0M269" << 0;
    QTest::newRow("a longer name is not equal") << index << "M26" << 0;
    QTest::newRow("not there") << index << "M999" << 0;
    QTest::newRow("e acute does not match E acute") << QStringList{"\u00C9"} << "\u00E9" << 0;
    QTest::newRow("E acute does not match e acute") << QStringList{"\u00E9"} << "\u00C9" << 0;
    QTest::newRow("e acute matches itself") << QStringList{"X", "\u00E9"} << " \u00E9 " << 2;
    QTest::newRow("only blanks find the first empty SNP cell")
        << QStringList{"L21", "", "M269", ""} << "  " << 2;
    QTest::newRow("only blanks find a cell of blanks") << QStringList{"L21", " \t ", ""} << " " << 2;
    QTest::newRow("only blanks with no empty cell") << index << "   " << 0;
    QTest::newRow("duplicates: the lower row") << QStringList{"L21", "m269", "M269", "M269 "} << "M269" << 2;
    QTest::newRow("title row is never compared") << index << "snp" << 0;
    QTest::newRow("a data row named like the title") << QStringList{"L21", "SNP"} << "snp" << 2;
    QTest::newRow("grid of titles only") << QStringList{} << "M269" << 0;
}

void TestFindSnpRow::findsFirstEqualRow()
{
    QFETCH(QStringList, snps);
    QFETCH(QString, entry);
    QFETCH(int, row);

    SnpGrid grid;
    fillSnps(grid, snps);

    QCOMPARE(FindSnpRow(grid, entry), row);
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
    QCOMPARE(grid.Cells(0, 2), QStringLiteral(" m269 "));
    QCOMPARE(grid.RowCount(), 3);
}

QTEST_GUILESS_MAIN(TestFindSnpRow)
#include "test_findsnprow.moc"
