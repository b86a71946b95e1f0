// Narrowing the changes between two indexes to those under a haplogroup, by the text rule and
// by the reading of the names alone; the tree's reading is tested with the tree.
#include "core/index/SnpGrid.h"
#include "core/lookup/ChangeFilter.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"

#include <QtTest>

#include <numeric>

namespace {

using Kind = IndexChange::Kind;

// One change of each kind, in and around R1b1a2.
const std::vector<IndexChange> kChanges = {
    {Kind::Added, u"Z290", {}, u"R1b1a2a1a2c1"},
    {Kind::Added, u"M173", {}, u"R1"},
    {Kind::Removed, u"P25", u"R1b1a2a", {}},
    {Kind::Removed, u"Z1", u"R1b1a20", {}},
    {Kind::Moved, u"L21", u"R1b1a2a1a2", u"R1b1a2a1a2c"},
    {Kind::Moved, u"A1", u"R1b", u"R1b1a2"},
    {Kind::Moved, u"U106", u"R1b1a2a1a1", u"R1b1"},
    {Kind::Moved, u"V1", u"R1b1c", u"R1b1d"},
};

std::vector<int> allRows()
{
    std::vector<int> rows(kChanges.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

QStringList namesOf(const std::vector<int> &rows)
{
    QStringList names;
    for (const int row : rows)
        names << kChanges[std::size_t(row)].snp.toString();
    return names;
}

} // namespace

class TestChangeFilter : public QObject
{
    Q_OBJECT

private slots:
    void underHaplogroup_data();
    void underHaplogroup();
    void keepsTheOrderGiven();
    void eachHaplogroupOfAComparisonOnce();
};

void TestChangeFilter::underHaplogroup_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<bool>("byTree");
    QTest::addColumn<QStringList>("kept");

    const QStringList all{"Z290", "M173", "P25", "Z1", "L21", "A1", "U106", "V1"};
    QTest::newRow("empty keeps all") << QString() << false << all;
    QTest::newRow("spaces only keep all") << QStringLiteral("  ") << false << all;
    // Moved into it (A1) and out of it (U106) both count; so does R1b1a20 by text.
    QTest::newRow("text: R1b1a2") << QStringLiteral("R1b1a2") << false
                                  << QStringList{"Z290", "P25", "Z1", "L21", "A1", "U106"};
    QTest::newRow("text: spaces around are dropped") << QStringLiteral(" R1b1a2 ") << false
                                                     << QStringList{"Z290", "P25", "Z1", "L21", "A1", "U106"};
    QTest::newRow("text: the haplogroup itself") << QStringLiteral("R1b1a2a1a2c1") << false << QStringList{"Z290"};
    QTest::newRow("text: case counts") << QStringLiteral("r1b1a2") << false << QStringList();
    QTest::newRow("text: no such haplogroup") << QStringLiteral("Q") << false << QStringList();
    // The tree's reading: R1b1a20 is a sibling of R1b1a2, not below it.
    QTest::newRow("tree: R1b1a2") << QStringLiteral("R1b1a2") << true
                                  << QStringList{"Z290", "P25", "L21", "A1", "U106"};
    QTest::newRow("tree: R1b1") << QStringLiteral("R1b1") << true
                                << QStringList{"Z290", "P25", "Z1", "L21", "A1", "U106", "V1"};
}

void TestChangeFilter::underHaplogroup()
{
    QFETCH(QString, haplogroup);
    QFETCH(bool, byTree);
    QFETCH(QStringList, kept);

    const HaplogroupsAtOrBelow rule = EachAtOrBelow(byTree ? LiesAtOrBelow : BeginsWithHaplogroup);
    QCOMPARE(namesOf(ChangesUnderHaplogroup(ChangeHaplogroups(kChanges), allRows(), haplogroup, rule)), kept);
}

void TestChangeFilter::keepsTheOrderGiven()
{
    // Only the rows given are looked at, in their order: the window filters its sorted list.
    const std::vector<int> rows{6, 0, 7, 1, 4};
    const ChangeHaplogroups haplogroups(kChanges);
    const HaplogroupsAtOrBelow byText = EachAtOrBelow(BeginsWithHaplogroup);
    QCOMPARE(namesOf(ChangesUnderHaplogroup(haplogroups, rows, u"R1b1a2", byText)), (QStringList{"U106", "Z290", "L21"}));
    QCOMPARE(namesOf(ChangesUnderHaplogroup(haplogroups, rows, u"", byText)),
             (QStringList{"U106", "Z290", "V1", "M173", "L21"}));
}

// A comparison names each haplogroup once among the distinct ones, however many changes and
// rows name it, so that the filter asks about it once.
void TestChangeFilter::eachHaplogroupOfAComparisonOnce()
{
    SnpGrid older;
    older.SetRowCount(4);
    SnpGrid newer;
    newer.SetRowCount(4);
    const char16_t *oldRows[][2] = {{u"A1", u"R1b"}, {u"A2", u"R1b"}, {u"A3", u"J2"}};
    const char16_t *newRows[][2] = {{u"A1", u"J2"}, {u"B1", u"R1b"}, {u"B2", u"J2"}};
    for (int row = 1; row < 4; ++row) {
        older.SetCells(SnpColumn::Snp, row, QStringView(oldRows[row - 1][0]));
        older.SetCells(SnpColumn::Haplogroup, row, QStringView(oldRows[row - 1][1]));
        newer.SetCells(SnpColumn::Snp, row, QStringView(newRows[row - 1][0]));
        newer.SetCells(SnpColumn::Haplogroup, row, QStringView(newRows[row - 1][1]));
    }
    const IndexDiff diff = DiffIndexes(older, newer);
    QCOMPARE(diff.changes.size(), std::size_t(5));
    const ChangeHaplogroups haplogroups(diff.changes);
    QCOMPARE(haplogroups.Texts(), (std::vector<QStringView>{u"R1b", u"J2"}));
}

QTEST_GUILESS_MAIN(TestChangeFilter)
#include "test_changefilter.moc"
