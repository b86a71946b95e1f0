#include "support/NumberFormats.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/DownstreamIndex.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"

#include <QSet>
#include <QtTest>

namespace {

// An index grid of the SNPs and haplogroups in rows 1, 2, ..., each row's Mutation naming its
// row, so that rows with equal cells still tell apart.
void fillIndex(SnpGrid &grid, const QList<QStringList> &rows)
{
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    grid.BeginUpdate();
    for (int i = 0; i < rows.size(); ++i) {
        grid.SetCells(0, i + 1, rows[i][0]);
        grid.SetCells(1, i + 1, rows[i][1]);
        grid.SetCells(5, i + 1, QString::number(i + 1));
    }
    grid.EndUpdate();
}

QString rowText(const SnpGrid &grid, int row)
{
    QStringList cells;
    for (int column = 0; column < 6; ++column)
        cells << grid.Cells(column, row);
    return cells.join(u'|');
}

// The list as the window shows it after looking up a SNP of the haplogroup: filled, sorted
// by haplogroup; with tree, the rows at or below the haplogroup.
QStringList windowList(SnpGrid &index, const QString &haplogroup, bool tree)
{
    SnpGrid result;
    FillDownstreamList(index, result, haplogroup);
    result.SetSortColumn(1);
    QStringList rows;
    for (int row = 1; row < result.RowCount(); ++row) {
        if (!tree || LiesAtOrBelow(result.CellView(1, row), haplogroup))
            rows << rowText(result, row);
    }
    return rows;
}

QStringList indexList(const SnpGrid &index, const DownstreamIndex &lists, const QString &haplogroup, bool tree)
{
    QStringList rows;
    for (const int row : lists.Rows(haplogroup, tree))
        rows << rowText(index, row);
    return rows;
}

const QList<QStringList> kIndex = {
    {"A", "J2a1"},  {"B", "J2a10"}, {"C", "J2a"},  {"D", "J2a11b"}, {"E", "J2b"},
    {"F", "j2a1a"}, {"G", "J2a1a"}, {"H", "J2"},   {"I", "J2a1"},   {"", "J2a1a"},
    {"K", "J2a1"},  {"L", "J2a1 (Investigation)"}, {"", "J2a1b"}, {"M", "B"}, {"N", "BT"},
    {"", "J2a1"},   {"", "J2a11"},
};

} // namespace

class TestDownstreamIndex : public QObject
{
    Q_OBJECT

private slots:
    void equalHaplogroupsKeepIndexOrder();
    void listsAsTheWindowDoes_data();
    void listsAsTheWindowDoes();
    void numbersAmongHaplogroups();
    void everyHaplogroupOfTheBundledIndex();
    void keepsTheCapOfTheWindow();
};

// Long enough for the sort's radix passes, which the short lists of the other tests skip.
void TestDownstreamIndex::equalHaplogroupsKeepIndexOrder()
{
    const QStringList haplogroups = {"R1b1a", "R1b", "R1b1a10", "R1b1", "R1b1a1", "R1b1a1a"};
    QList<QStringList> rows;
    for (int i = 0; i < 900; ++i)
        rows << QStringList{QStringLiteral("S%1").arg(i), haplogroups[(i * 7) % haplogroups.size()]};
    SnpGrid index;
    fillIndex(index, rows);

    const QStringList list = windowList(index, QStringLiteral("R1b"), false);

    QCOMPARE(list.size(), qsizetype(900));
    for (qsizetype i = 1; i < list.size(); ++i) {
        const QStringList before = list[i - 1].split(u'|');
        const QStringList after = list[i].split(u'|');
        QVERIFY(before[1] < after[1] || (before[1] == after[1] && before[5].toInt() < after[5].toInt()));
    }
}

void TestDownstreamIndex::listsAsTheWindowDoes_data()
{
    QTest::addColumn<QString>("haplogroup");

    QTest::newRow("J2a1: J2a10 and J2a11b too, the trailing empty SNP cells cut") << "J2a1";
    QTest::newRow("J2") << "J2";
    QTest::newRow("J2a11: only empty SNP cells") << "J2a11";
    QTest::newRow("B takes BT") << "B";
    QTest::newRow("the empty haplogroup takes every row") << "";
    QTest::newRow("nothing begins with it") << "J3";
    QTest::newRow("longer than every haplogroup") << "J2a11b1";
    QTest::newRow("case matters") << "j";
}

void TestDownstreamIndex::listsAsTheWindowDoes()
{
    QFETCH(QString, haplogroup);

    SnpGrid index;
    fillIndex(index, kIndex);
    const DownstreamIndex lists(index);

    for (const bool tree : {false, true})
        QCOMPARE(indexList(index, lists, haplogroup, tree), windowList(index, haplogroup, tree));
}

// A haplogroup that is a number sorts by its value, so the lists cannot be read off one
// code-unit order; they still come out as the window's.
void TestDownstreamIndex::numbersAmongHaplogroups()
{
    SnpGrid index;
    fillIndex(index, {{"A", "10"}, {"B", "9"}, {"C", "1"}, {"D", "1a"}, {"E", "2"}, {"F", "1.5"}, {"G", "1"}});
    const DownstreamIndex lists(index);

    for (const QString haplogroup : {"1", "", "9", "1.5"}) {
        for (const bool tree : {false, true})
            QCOMPARE(indexList(index, lists, haplogroup, tree), windowList(index, haplogroup, tree));
    }
}

// Every haplogroup of the real index and every level of it, with and without the tree.
void TestDownstreamIndex::everyHaplogroupOfTheBundledIndex()
{
    SnpGrid index;
    index.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
    CleanIndex(index, false, english());
    const DownstreamIndex lists(index);
    QSet<QString> haplogroups;
    for (int row = 1; row < index.RowCount(); ++row) {
        for (const QStringView level : HaplogroupLevels(index.CellView(1, row)))
            haplogroups.insert(level.toString());
    }
    QVERIFY(haplogroups.size() > 1000);

    for (const QString &haplogroup : haplogroups) {
        for (const bool tree : {false, true}) {
            if (indexList(index, lists, haplogroup, tree) != windowList(index, haplogroup, tree))
                QFAIL(qPrintable(QStringLiteral("%1 (tree %2) differs").arg(haplogroup).arg(tree)));
        }
    }
}

// 250,100 matching rows: both lists hold the first 249,999 in index order, in the same order,
// less the last of them, whose SNP cell is empty.
void TestDownstreamIndex::keepsTheCapOfTheWindow()
{
    const QStringList haplogroups = {"R1b1a1a", "R1b1b", "R1b1a10", "R1b", "R1b1a1~", "R1b1a2", "R1b1a1", "R1b1", "R1b1a"};
    constexpr int kMatching = 250100;
    SnpGrid index;
    index.SetRowCount(kMatching + 2);
    index.BeginUpdate();
    for (int row = 1; row <= kMatching + 1; ++row) {
        index.SetCells(0, row, row % 1000 == 0 ? QString() : QString::number(row));
        index.SetCells(1, row, row == 2 ? QStringLiteral("Q") : haplogroups[row % haplogroups.size()]);
    }
    index.EndUpdate();
    const DownstreamIndex lists(index);

    for (const QString haplogroup : {"R1b", "R1b1a1"}) {
        for (const bool tree : {false, true}) {
            const QStringList window = windowList(index, haplogroup, tree);
            if (haplogroup == u"R1b" && !tree)
                QCOMPARE(window.size(), qsizetype(kDownstreamRowLimit - 2));
            QCOMPARE(indexList(index, lists, haplogroup, tree), window);
        }
    }
}

QTEST_GUILESS_MAIN(TestDownstreamIndex)
#include "test_downstreamindex.moc"
