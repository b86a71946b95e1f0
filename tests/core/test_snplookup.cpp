#include "support/NumberFormats.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/FindSnpRow.h"
#include "core/lookup/SnpLookup.h"

#include <QtTest>

namespace {

// An index grid of SNP names and their Other Names in rows 1, 2, ...
void fillIndex(SnpGrid &grid, const QList<QStringList> &rows)
{
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(2, 0, QStringLiteral("Other Names"));
    for (int i = 0; i < rows.size(); ++i) {
        grid.SetCells(0, i + 1, rows[i][0]);
        grid.SetCells(1, i + 1, QStringLiteral("R1b"));
        grid.SetCells(2, i + 1, rows[i][1]);
    }
}

const QList<QStringList> kIndex = {
    {"P312", "PF6547; S116"},   // 1
    {"L21", "M529,S145"},       // 2
    {"U106", " S21 ;; , M405"}, // 3
    {"S21x", "S116"},           // 4
    {"M529", ""},               // 5
    {"", "ORPHAN"},             // 6
    {"Z290", "S461 / L21x"},    // 7
    {"Z2", "Title: Other"},     // 8
};

} // namespace

class TestSnpLookup : public QObject
{
    Q_OBJECT

private slots:
    void looksUpNamesThenOtherNames_data();
    void looksUpNamesThenOtherNames();
    void answersEveryNameOfAList();
    void firstRowWinsAcrossParts();
    void agreesWithFindSnpRowOnTheBundledIndex();
};

void TestSnpLookup::looksUpNamesThenOtherNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byOtherName");

    QTest::newRow("a SNP name") << "L21" << 2 << false;
    QTest::newRow("blanks and case as the window ignores them") << "  l21\t" << 2 << false;
    QTest::newRow("an other name, after a semicolon and a blank") << "S116" << 1 << true;
    QTest::newRow("the first row in index order of two with the other name") << "s116" << 1 << true;
    QTest::newRow("an other name after a comma") << "S145" << 2 << true;
    QTest::newRow("parts are trimmed, empty parts skipped") << "S21" << 3 << true;
    QTest::newRow("the last part") << "M405" << 3 << true;
    QTest::newRow("a SNP cell wins over an earlier other name") << "M529" << 5 << false;
    QTest::newRow("the row of an empty SNP cell is found by its other name") << "ORPHAN" << 6 << true;
    QTest::newRow("only ; and , split") << "S461" << 0 << false;
    QTest::newRow("a part is matched whole") << "Title" << 0 << false;
    QTest::newRow("a part of a part is not a name") << "PF654" << 0 << false;
    QTest::newRow("nowhere") << "M999" << 0 << false;
    QTest::newRow("a name of 10,000 characters") << QString(10000, u'M') << 0 << false;
}

void TestSnpLookup::looksUpNamesThenOtherNames()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(bool, byOtherName);

    SnpGrid grid;
    fillIndex(grid, kIndex);

    const std::vector<SnpMatch> matches = LookUpSnps(grid, {name});
    QCOMPARE(matches.size(), std::size_t(1));
    QCOMPARE(matches.front().row, row);
    QCOMPARE(matches.front().byOtherName, byOtherName);
}

// A list gets for each name the answer the name gets alone, whatever else the list holds:
// equal names, names found early, names found only through other names.
void TestSnpLookup::answersEveryNameOfAList()
{
    SnpGrid grid;
    fillIndex(grid, kIndex);
    const QStringList names = {"M999", "S116", "l21", "L21", "S145", "M529", "p312", "S116 ", "ORPHAN", "M999"};

    const std::vector<SnpMatch> together = LookUpSnps(grid, names);

    QCOMPARE(together.size(), std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const SnpMatch alone = LookUpSnps(grid, {names[i]}).front();
        QCOMPARE(together[i].row, alone.row);
        QCOMPARE(together[i].byOtherName, alone.byOtherName);
    }
}

// A long index is searched in parts on several cores: the first row in index order still
// wins, and a SNP cell still comes before an Other Names cell that lies before it.
void TestSnpLookup::firstRowWinsAcrossParts()
{
    QList<QStringList> rows = {{"L21", "ORPHAN"}, {"Z1", "S145"}};
    for (int i = 0; i < 60000; ++i)
        rows.append({QStringLiteral("F%1").arg(i), QString()});
    rows.append({{"L21", "ORPHAN"}, {"S145", ""}, {"LATE", "EARLY"}});
    SnpGrid grid;
    fillIndex(grid, rows);

    const std::vector<SnpMatch> matches = LookUpSnps(grid, {"L21", "S145", "ORPHAN", "LATE", "EARLY", "NONE"});

    const QList<QPair<int, bool>> expected = {{1, false}, {60004, false}, {1, true}, {60005, false}, {60005, true}, {0, false}};
    QList<QPair<int, bool>> found;
    for (const SnpMatch &match : matches)
        found.append({match.row, match.byOtherName});
    QCOMPARE(found, expected);
}

// Every name of the real index, as written and in lower case with blanks around it, is
// found where the window's lookup finds it.
void TestSnpLookup::agreesWithFindSnpRowOnTheBundledIndex()
{
    SnpGrid grid;
    grid.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
    CleanIndex(grid, false, english());
    QStringList names;
    for (int row = 1; row < grid.RowCount(); row += 7) {
        names << grid.Cells(0, row);
        names << QStringLiteral(" ") + grid.Cells(0, row).toLower() + QStringLiteral("\t");
    }

    const std::vector<SnpMatch> matches = LookUpSnps(grid, names);

    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(matches[i].row, FindSnpRow(grid, names[i]));
        QVERIFY(!matches[i].byOtherName);
    }
}

QTEST_GUILESS_MAIN(TestSnpLookup)
#include "test_snplookup.moc"
