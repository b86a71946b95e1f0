/*
 * Tests haplogroup name parsing and tree queries. HaplogroupLevels splits a name into the names of
 * its levels at each change between runs of ASCII letters and digits, and LiesAtOrBelow decides
 * descent by those levels instead of by text prefix. AnnotationBase strips a trailing annotation,
 * and UpstreamRows and RowsOfHaplogroup return index rows for a haplogroup's levels or for its
 * exact name. fillIndex writes SNP and haplogroup pairs into rows 1 onwards, and snpsAt maps
 * returned row numbers back to SNP names, in order, for comparison.
 */
#include "core/index/SnpGrid.h"
#include "core/lookup/HaplogroupRows.h"
#include "core/lookup/HaplogroupTree.h"

#include <QtTest>

#include <vector>

namespace {

// An index grid holding the SNPs and haplogroups in rows 1, 2, ...
void fillIndex(SnpGrid &grid, const QList<QStringList> &rows)
{
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        grid.SetCells(0, i + 1, rows[i][0]);
        grid.SetCells(1, i + 1, rows[i][1]);
    }
}

// The returned row order is kept, so the tests also check ordering.
QStringList snpsAt(const SnpGrid &grid, const std::vector<int> &rows)
{
    QStringList snps;
    for (const int row : rows)
        snps << grid.Cells(0, row);
    return snps;
}

} // namespace

class TestHaplogroupTree : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void liesAtOrBelow_data();
    void liesAtOrBelow();
    void annotationBase_data();
    void annotationBase();
    void upstreamRows_data();
    void upstreamRows();
    void rowsOfHaplogroup();
};

void TestHaplogroupTree::levels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("levels");

    QTest::newRow("letters and digits alternate")
        << "R1b1a2" << QStringList{"R", "R1", "R1b", "R1b1", "R1b1a", "R1b1a2"};
    // A00b12 splits into the runs A, 00, b and 12, and each run ends a level.
    QTest::newRow("runs of several") << "A00b12" << QStringList{"A", "A00", "A00b", "A00b12"};
    QTest::newRow("a run of letters is one level") << "BT" << QStringList{"BT"};
    // The blank ends the runs, and everything after it belongs to the last level, which is the
    // whole name.
    QTest::newRow("annotation after a blank is the whole name")
        << "T (Investigation)" << QStringList{"T", "T (Investigation)"};
    QTest::newRow("hyphen stops the runs") << "A0-T" << QStringList{"A", "A0", "A0-T"};
    QTest::newRow("tilde") << "R1b1a1~" << QStringList{"R", "R1", "R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a1~"};
    QTest::newRow("starts with neither") << "(x)" << QStringList{"(x)"};
    // é is neither an ASCII letter nor a digit, so it ends the runs as a hyphen does.
    QTest::newRow("letters beyond ASCII are neither") << "J\u00E92" << QStringList{"J", "J\u00E92"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestHaplogroupTree::levels()
{
    QFETCH(QString, name);
    QFETCH(QStringList, levels);

    QStringList found;
    for (const QStringView level : HaplogroupLevels(name))
        found << level.toString();
    QCOMPARE(found, levels);
}

void TestHaplogroupTree::liesAtOrBelow_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("atOrBelow");

    QTest::newRow("itself") << "J2a1" << "J2a1" << true;
    QTest::newRow("a letter after a digit") << "J2a1a" << "J2a1" << true;
    QTest::newRow("a digit after a lower-case letter") << "J2a1" << "J2a" << true;
    QTest::newRow("a digit after an upper-case letter") << "B2" << "B" << true;
    QTest::newRow("deeper by several levels") << "R1b1a2a1a2c" << "R1b" << true;
    // J2a10 has the levels J, J2, J2a and J2a10, and J2a1 is not among them, although J2a10 begins
    // with that text.
    QTest::newRow("J2a10 is not below J2a1") << "J2a10" << "J2a1" << false;
    QTest::newRow("J2a11b is not below J2a1") << "J2a11b" << "J2a1" << false;
    // BT is a single run of letters, so B is not one of its levels.
    QTest::newRow("BT is not below B") << "BT" << "B" << false;
    QTest::newRow("CT is not below C") << "CT" << "C" << false;
    QTest::newRow("CF is not below C") << "CF" << "C" << false;
    QTest::newRow("A00 is not below A0") << "A00" << "A0" << false;
    QTest::newRow("A0-T is not below A0") << "A0-T" << "A0" << false;
    QTest::newRow("an upper-case letter after a digit") << "R1b1a1B" << "R1b1a1" << false;
    QTest::newRow("(Investigation) lies below") << "R1b (Investigation)" << "R1b" << true;
    QTest::newRow("tilde") << "R1b1a1~" << "R1b1a1" << true;
    QTest::newRow("asterisk") << "J2a*" << "J2a" << true;
    QTest::newRow("after an upper ending in neither") << "A0-T1" << "A0-T" << true;
    QTest::newRow("everything lies below the empty name") << "E1b" << "" << true;
    QTest::newRow("case matters") << "j2a1a" << "J2a1" << false;
    QTest::newRow("above is not below") << "J2" << "J2a1" << false;
    QTest::newRow("a sibling") << "J2b" << "J2a" << false;
}

void TestHaplogroupTree::liesAtOrBelow()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, atOrBelow);

    QCOMPARE(LiesAtOrBelow(lower, upper), atOrBelow);
}

void TestHaplogroupTree::annotationBase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");

    QTest::newRow("in brackets after a blank") << "R1b (Investigation)" << "R1b";
    QTest::newRow("a bracket missing") << "G Investigation)" << "G";
    QTest::newRow("tilde") << "R1b1a1~" << "R1b1a1";
    QTest::newRow("asterisk") << "J2a*" << "J2a";
    QTest::newRow("after a hyphen") << "A0-T*" << "A0-T";
    QTest::newRow("two annotations") << "R1b1a2a1a2c1~ (Private)" << "R1b1a2a1a2c1";
    QTest::newRow("none") << "R1b1a2" << "R1b1a2";
    QTest::newRow("a hyphen is no annotation") << "A0-T" << "A0-T";
    QTest::newRow("a sentence is a name of its own") << "Removed from C" << "Removed from C";
    QTest::newRow("one that begins with a word too") << "Tree Trunk (Investigation)" << "Tree Trunk (Investigation)";
    QTest::newRow("a small letter first") << "r1b (x)" << "r1b (x)";
    QTest::newRow("nothing before the annotation") << "~" << "~";
}

void TestHaplogroupTree::annotationBase()
{
    QFETCH(QString, name);
    QFETCH(QString, base);

    // AnnotationBase returns a view, which is converted to a string for the comparison.
    QCOMPARE(AnnotationBase(name).toString(), base);
}

void TestHaplogroupTree::upstreamRows_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QStringList>("snps");

    QTest::newRow("root first, index order within a level, missing levels skipped")
        << "R1b1a2" << QStringList{"M207", "P224", "M173", "M343", "M269", "L23x"};
    QTest::newRow("the annotated name is its last level")
        << "R1b (Investigation)" << QStringList{"M207", "P224", "M173", "M343", "INV"};
    QTest::newRow("no row holds a level") << "Q1" << QStringList{};
}

void TestHaplogroupTree::upstreamRows()
{
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, snps);

    SnpGrid grid;
    // For R1b1a2 the levels are R, R1, R1b, R1b1, R1b1a and R1b1a2. R gives M207 and P224 in index
    // order, R1 gives M173, R1b gives M343, and R1b1a2 gives M269 and L23x. No row holds R1b1 or
    // R1b1a; the row whose SNP is named R1b1a has haplogroup R1b1a20. Neither the lower L21 row
    // nor the lower-case r1 row appears.
    fillIndex(grid, {{"M269", "R1b1a2"}, {"M207", "R"}, {"M173", "R1"}, {"L23x", "R1b1a2"}, {"M343", "R1b"},
                     {"R1b1a", "R1b1a20"}, {"P224", "R"}, {"INV", "R1b (Investigation)"}, {"L21", "R1b1a2a1a2c"},
                     {"r1", "r1"}});

    QCOMPARE(snpsAt(grid, UpstreamRows(grid, haplogroup)), snps);
}

void TestHaplogroupTree::rowsOfHaplogroup()
{
    SnpGrid grid;
    fillIndex(grid, {{"L21", "R1b1a2a1a2c"}, {"M529", "R1b1a2a1a2c"}, {"Z290", "R1b1a2a1a2c1"}, {"S145", "R1b1a2a1a2c"},
                     {"x", "r1b1a2a1a2c"}});

    // Only exact equality counts: Z290 sits one level deeper and x differs in case.
    QCOMPARE(snpsAt(grid, RowsOfHaplogroup(grid, u"R1b1a2a1a2c")), (QStringList{"L21", "M529", "S145"}));
    // A name held by no row gives an empty list even though longer names begin with it.
    QCOMPARE(snpsAt(grid, RowsOfHaplogroup(grid, u"R1b1a2a1a2")), QStringList{});
}

QTEST_GUILESS_MAIN(TestHaplogroupTree)
#include "test_haplogrouptree.moc"
