/*
 * Tests FillDownstreamList, which copies into a result grid the index rows whose haplogroup cell
 * begins with a given text, and returns how many data rows it listed. A small J2 index built by
 * fillIndex drives the prefix, column-copy, trailing-empty-row and replacement cases. Signal spies
 * then check that the result changes inside one bracket. After that, a lookup run as the window
 * runs it and a very large index exercise sorting and the row limit, and the bundled index is
 * loaded and cleaned as at start-up. Each test builds fresh grids, so no state passes from one
 * test to the next.
 */
#include "support/GridTable.h"
#include "support/NumberFormats.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "core/text/AutomaticCompare.h"
#include "core/text/NumberFormat.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

namespace {

// One index row as fillIndex writes it; an empty haplogroup leaves every cell of the row but the
// SNP unwritten.
struct IndexRow
{
    QString snp;
    QString haplogroup;
};

// An index grid of eight columns: titles in row 0, then per row its SNP, its haplogroup and
// texts derived from the SNP name in columns 2 to 7, so a copied row can be recognised. A row
// without a haplogroup holds only its SNP cell, like a short line of a file.
void fillIndex(SnpGrid &grid, const std::vector<IndexRow> &rows)
{
    // Eight columns are needed because the derived texts reach column 7, two columns past the six
    // that the list is expected to copy.
    grid.RaiseColumnCount(8);
    // One row more than the data, since row 0 holds the titles and data row i lands in grid row i
    // + 1.
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int column = 0; column < 8; ++column)
        grid.SetCells(column, 0, QStringLiteral("title %1").arg(column));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // The SNP is written even when empty, which the trailing-empty-row cases depend on.
        grid.SetCells(0, i + 1, rows[i].snp);
        if (rows[i].haplogroup.isEmpty())
            continue;
        grid.SetCells(1, i + 1, rows[i].haplogroup);
        // For SNP G this gives G:2 up to G:7; a G:6 or G:7 showing up in a result would mean too
        // many columns were copied.
        for (int column = 2; column < 8; ++column)
            grid.SetCells(column, i + 1, QStringLiteral("%1:%2").arg(rows[i].snp).arg(column));
    }
}

// The rows of the J2a1 example: what begins with the text J2a1, not what lies below it in
// the tree, and case matters. Row I has a never-written haplogroup cell.
const std::vector<IndexRow> kJ2Index = {
    {"A", "J2a1"}, {"B", "J2a10"}, {"C", "J2a"}, {"D", "J2a11b"}, {"E", "J2b"},
    {"F", "j2a1a"}, {"G", "J2a1a"}, {"H", "J2"}, {"I", ""},
};

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class TestDownstreamList : public QObject
{
    Q_OBJECT

private slots:
    void takesRowsBeginningWithHaplogroup_data();
    void takesRowsBeginningWithHaplogroup();
    void copiesSixColumnsAndClearsTitlesAndSortColumn();
    void cutsTrailingEmptySnpRows_data();
    void cutsTrailingEmptySnpRows();
    void replacesPreviousListEntirely();
    void repaintsOnceAndClosesBrackets();
    void lookupListsItselfSortedByHaplogroup();
    void keepsFirstMatchesInIndexOrderWhenFull();
    void bundledIndexM269();
};

void TestDownstreamList::takesRowsBeginningWithHaplogroup_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QStringList>("snps");

    QTest::newRow("J2a1 takes J2a10 and J2a11b, not J2a, J2b or j2a1a")
        << "J2a1" << QStringList{"A", "B", "D", "G"};
    QTest::newRow("J2a1a, case-sensitive") << "J2a1a" << QStringList{"G"};
    // J2 matches every row but F, whose cell is lower case, and I, whose haplogroup cell was never
    // written.
    QTest::newRow("J2") << "J2" << QStringList{"A", "B", "C", "D", "E", "G", "H"};
    // Even row I, with its unwritten cell, begins with the empty text, so all nine rows are
    // listed.
    QTest::newRow("empty haplogroup takes every row")
        << "" << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    QTest::newRow("nothing begins with it") << "J3" << QStringList{};
    // J2a11b1 is one character longer than the longest cell, J2a11b, so nothing begins with it.
    QTest::newRow("longer than every haplogroup") << "J2a11b1" << QStringList{};
}

void TestDownstreamList::takesRowsBeginningWithHaplogroup()
{
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, snps);

    SnpGrid index;
    fillIndex(index, kJ2Index);
    SnpGrid result;

    // The return value counts data rows only; the row count adds one for the title row.
    QCOMPARE(FillDownstreamList(index, result, haplogroup), int(snps.size()));
    QCOMPARE(result.RowCount(), int(snps.size()) + 1);
    QCOMPARE(columnTexts(result, 0), snps);
}

void TestDownstreamList::copiesSixColumnsAndClearsTitlesAndSortColumn()
{
    SnpGrid index;
    fillIndex(index, kJ2Index);
    SnpGrid result;
    // A title and a sort column are set before filling so the test can see that the fill resets
    // both.
    result.SetCells(0, 0, QStringLiteral("SNP"));
    result.SetSortColumn(1);

    FillDownstreamList(index, result, u"J2a1a");

    QCOMPARE(result.RowCount(), 2);
    // Only six columns arrive although the index has eight, so G:6 and G:7 must be absent.
    QCOMPARE(result.ColumnCount(), 6);
    const QStringList copied = {"G", "J2a1a", "G:2", "G:3", "G:4", "G:5"};
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(result.Cells(column, 1), copied[column]);
        QCOMPARE(result.Cells(column, 0), QString());
    }
    QCOMPARE(result.Cells(6, 1), QString());
    // The sort column set above must be gone after the fill.
    QCOMPARE(result.SortColumn(), -1);
}

void TestDownstreamList::cutsTrailingEmptySnpRows_data()
{
    QTest::addColumn<QStringList>("indexSnps");
    QTest::addColumn<QStringList>("listed");

    // Every row has the haplogroup R1b except the last, so all but the last are copied.
    QTest::newRow("inner empty rows stay, trailing ones go")
        << QStringList{"S1", "", "S3", "", "", "S6"} << QStringList{"S1", "", "S3"};
    // The cut tests for an empty string, not for a blank one, so " " stays; S4 has haplogroup Q
    // and is never copied.
    QTest::newRow("a blank SNP cell is not empty") << QStringList{"S1", "", " ", "S4"} << QStringList{"S1", "", " "};
    // Both matching rows have empty SNPs, so cutting the trailing ones leaves no data row; S3 is
    // the non-matching last row.
    QTest::newRow("only empty SNP cells leave no data row") << QStringList{"", "", "S3"} << QStringList{};
    // The empty first row stays because S2 follows it.
    QTest::newRow("last copied row not empty") << QStringList{"", "S2", "S3"} << QStringList{"", "S2"};
}

void TestDownstreamList::cutsTrailingEmptySnpRows()
{
    QFETCH(QStringList, indexSnps);
    QFETCH(QStringList, listed);

    std::vector<IndexRow> rows;
    for (int i = 0; i < indexSnps.size(); ++i)
        rows.push_back({indexSnps[i], i + 1 < indexSnps.size() ? QStringLiteral("R1b") : QStringLiteral("Q")});
    SnpGrid index;
    fillIndex(index, rows);
    SnpGrid result;

    // In the first case five rows match (S1, "", S3, "", "") and cutting the two trailing empties
    // leaves 3.
    QCOMPARE(FillDownstreamList(index, result, u"R1b"), int(listed.size()));
    QCOMPARE(columnTexts(result, 0), listed);
}

void TestDownstreamList::replacesPreviousListEntirely()
{
    SnpGrid index;
    fillIndex(index, kJ2Index);
    SnpGrid result;
    // This first fill lists seven rows (A, B, C, D, E, G, H), so the result has eight rows before
    // the shorter list replaces it.
    FillDownstreamList(index, result, u"J2");
    result.SetSortColumn(1);
    result.SetCells(0, 0, QStringLiteral("SNP"));

    // The list stays in index order even though a sort column was set on the previous list.
    QCOMPARE(FillDownstreamList(index, result, u"J2a1"), 4);

    QCOMPARE(result.RowCount(), 5);
    QCOMPARE(columnTexts(result, 0), (QStringList{"A", "B", "D", "G"}));
    QCOMPARE(columnTexts(result, 1), (QStringList{"J2a1", "J2a10", "J2a11b", "J2a1a"}));
    QCOMPARE(result.Cells(0, 0), QString());
    // Rows dropped by the shorter list do not come back with their old text.
    result.SetRowCount(8);
    for (int row = 5; row < 8; ++row)
        for (int column = 0; column < 6; ++column)
            QCOMPARE(result.Cells(column, row), QString());
}

void TestDownstreamList::repaintsOnceAndClosesBrackets()
{
    SnpGrid index;
    fillIndex(index, kJ2Index);
    SnpGrid result;
    // Reading the index must not open a change on it.
    QSignalSpy indexChanged(&index, &SnpGrid::aboutToChange);
    QSignalSpy resultAboutToChange(&result, &SnpGrid::aboutToChange);
    QSignalSpy resultChanged(&result, &SnpGrid::changed);
    QSignalSpy resultCellChanged(&result, &SnpGrid::cellChanged);

    FillDownstreamList(index, result, u"J2");

    QVERIFY(!index.IsUpdating());
    QVERIFY(!result.IsUpdating());
    QCOMPARE(indexChanged.count(), 0);
    // Exactly one aboutToChange and changed pair and no per-cell signals means the whole fill runs
    // inside a single bracket on the result.
    QCOMPARE(resultAboutToChange.count(), 1);
    QCOMPARE(resultChanged.count(), 1);
    QCOMPARE(resultCellChanged.count(), 0);
}

// The lookup as the window runs it: find the row, take its haplogroup, fill, sort.
void TestDownstreamList::lookupListsItselfSortedByHaplogroup()
{
    SnpGrid index;
    fillIndex(index, {{"S1", "R1b1a1a"}, {"S2", "R1b1b"}, {"S3", "R1a"}, {"S4", "R1b1a10"},
                      {"M343", "R1b"}, {"S6", "R1b1a1~"}, {"S7", "r1b1"}, {"S8", "R1b1a2"},
                      {"S9", "R1b1a1"}, {"S10", "R1b1"}, {"S11", "R1"}, {"S12", "R1b1a"}});
    SnpGrid result;

    // FindSnpRow trims the entry and ignores its case, so " m343 " finds M343 in data row 5.
    const int row = FindSnpRow(index, u" m343 ");
    QCOMPARE(row, 5);
    // Row 5 holds R1b; nine rows begin with it, while S3 (R1a), S7 (r1b1) and S11 (R1) do not.
    QCOMPARE(FillDownstreamList(index, result, index.Cells(1, row)), 9);
    result.SetSortColumn(1);

    // Digits compare character by character, not as numbers: R1b1a10 comes before R1b1a2, and
    // R1b1a1~ after R1b1a1a.
    QCOMPARE(columnTexts(result, 1), (QStringList{"R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a10", "R1b1a1a",
                                                  "R1b1a1~", "R1b1a2", "R1b1b"}));
    QCOMPARE(columnTexts(result, 0), (QStringList{"M343", "S10", "S12", "S9", "S4", "S1", "S6", "S8", "S2"}));
    // Column 5 of the first sorted row still holds M343's text, so whole rows moved together in
    // the sort.
    QCOMPARE(result.Cells(5, 1), QStringLiteral("M343:5"));
}

// 250,100 matching rows: the list stops at 249,999, the first ones in index order.
void TestDownstreamList::keepsFirstMatchesInIndexOrderWhenFull()
{
    const QStringList haplogroups = {"R1b1a1a", "R1b1b", "R1b1a10", "R1b", "R1b1a1~", "R1b1a2", "R1b1a1", "R1b1", "R1b1a"};
    const QStringList ascending = {"R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a10", "R1b1a1a", "R1b1a1~", "R1b1a2", "R1b1b"};
    // Rows 1 to kMatching + 1 are written and row 2 is made not to match, which leaves exactly
    // kMatching matching rows.
    constexpr int kMatching = 250100;
    // The limit counts the title row, so one fewer data row is listed.
    constexpr int kListed = kDownstreamRowLimit - 1;
    SnpGrid index;
    index.SetRowCount(kMatching + 2);
    index.BeginUpdate();
    for (int row = 1; row <= kMatching + 1; ++row) {
        index.SetCells(0, row, QString::number(row));
        // row % 9 cycles through names that all begin with R1b; for example row 1 gets R1b1b and
        // row 3 gets R1b.
        index.SetCells(1, row, row == 2 ? QStringLiteral("Q") : haplogroups[row % haplogroups.size()]);
    }
    index.EndUpdate();
    SnpGrid result;

    QCOMPARE(FillDownstreamList(index, result, u"R1b"), kListed);
    QCOMPARE(result.RowCount(), kDownstreamRowLimit);
    // Row 2 does not match, so list row n holds index row n + 1 from the second row on.
    QCOMPARE(result.Cells(0, 1), QStringLiteral("1"));
    for (int row = 2; row <= kListed; ++row) {
        // For instance list row 2 must hold "3", because index row 2 was skipped.
        if (result.CellView(0, row) != QString::number(row + 1))
            QFAIL(qPrintable(QStringLiteral("list row %1 holds %2").arg(row).arg(result.Cells(0, row))));
    }

    result.SetSortColumn(1);
    std::vector<bool> seen(kMatching + 2, false);
    int group = 0;
    for (int row = 1; row <= kListed; ++row) {
        // group only moves forward, so a row whose haplogroup comes earlier in ascending than the
        // one before it runs group off the end and fails.
        while (group < ascending.size() && result.CellView(1, row) != ascending[group])
            ++group;
        if (group == ascending.size())
            QFAIL(qPrintable(QStringLiteral("row %1 out of order: %2").arg(row).arg(result.Cells(1, row))));
        const int indexRow = result.Cells(0, row).toInt();
        // Each listed index row must come from the first kListed + 1 rows, must not be row 2, and
        // must appear once, so the sort kept the same rows.
        QVERIFY(indexRow >= 1 && indexRow <= kListed + 1 && indexRow != 2 && !seen[indexRow]);
        seen[indexRow] = true;
        // After sorting, each haplogroup still sits beside its own SNP.
        QCOMPARE(result.Cells(1, row), index.Cells(1, indexRow));
    }
}

// The real ISOGG 2015 index as start-up loads and cleans it.
void TestDownstreamList::bundledIndexM269()
{
    SnpGrid index;
    index.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
    CleanIndex(index, true, english());
    SnpGrid result;

    // A lower-case entry is expected to find the upper-case M269 row.
    const int row = FindSnpRow(index, u"m269");
    QVERIFY(row > 0);
    QCOMPARE(index.Cells(0, row), QStringLiteral("M269"));
    const QString haplogroup = index.Cells(1, row);
    // 1535 is the number of rows in the bundled index whose haplogroup begins with M269's
    // haplogroup.
    QCOMPARE(FillDownstreamList(index, result, haplogroup), 1535);
    result.SetSortColumn(1);

    QCOMPARE(result.RowCount(), 1536);
    // The haplogroup itself is the shortest match, so it sorts first.
    QCOMPARE(result.Cells(1, 1), haplogroup);
    bool listsItself = false;
    for (int r = 1; r < result.RowCount(); ++r) {
        QVERIFY(result.CellView(1, r).startsWith(haplogroup));
        if (r > 1)
            QVERIFY(CompareAutomatic(result.CellView(1, r - 1), result.CellView(1, r)) <= 0);
        // The looked-up SNP must appear in its own list.
        listsItself = listsItself || result.CellView(0, r) == u"M269";
    }
    QVERIFY(listsItself);
}

// QTEST_GUILESS_MAIN provides main without a GUI application, and the moc include is needed
// because Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestDownstreamList)
#include "test_downstreamlist.moc"
