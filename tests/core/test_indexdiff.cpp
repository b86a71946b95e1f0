/*
 * Checks DiffIndexes by filling two SnpGrid indexes from "snp:haplogroup" strings, diffing them,
 * and turning each IndexChange into one text line, so a whole list of changes compares as one
 * QStringList. The data cases fix the order of the result: all added names, then all removed, then
 * all moved, each group ascending by UTF-16 code unit. They also pin that only the first row of a
 * name counts, that names match regardless of case while haplogroups must match exactly, and that
 * rows with an empty name are ignored. manyNames repeats the check over 20000 names that mostly
 * match.
 */
#include "core/index/SnpGrid.h"
#include "core/lookup/IndexDiff.h"

#include <QtTest>

namespace {

// "snp:haplogroup" per data row.
void fillIndex(SnpGrid &grid, const QStringList &rows)
{
    // Row 0 is left as the header, so the grid needs one row more than there are strings, and data
    // starts at row 1; column 0 takes the SNP name and column 1 the haplogroup. Every string needs
    // a colon, since parts[1] is read.
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList parts = rows[i].split(u':');
        grid.SetCells(0, i + 1, parts[0]);
        grid.SetCells(1, i + 1, parts[1]);
    }
}

// "kind snp old>new" per change, an absent haplogroup empty.
QStringList describe(const std::vector<IndexChange> &changes)
{
    // Indexed by the integer value of change.kind, so this order has to follow the enum's values;
    // an absent side leaves its haplogroup empty, giving lines such as "removed Z9 J2>".
    const QString kinds[] = {QStringLiteral("added"), QStringLiteral("removed"), QStringLiteral("moved")};
    QStringList lines;
    for (const IndexChange &change : changes)
        lines << QStringLiteral("%1 %2 %3>%4")
                     .arg(kinds[static_cast<int>(change.kind)], change.snp, change.oldHaplogroup, change.newHaplogroup);
    return lines;
}

} // namespace

class TestIndexDiff : public QObject
{
    Q_OBJECT

private slots:
    void diff_data();
    void diff();
    void manyNames();
};

void TestIndexDiff::diff_data()
{
    QTest::addColumn<QStringList>("oldRows");
    QTest::addColumn<QStringList>("newRows");
    QTest::addColumn<QStringList>("changes");

    // L21 and M269 keep their haplogroups and yield no line; Z1 and B2 are new, Z9 is gone, A1 and
    // U106 changed, and within each group B2 precedes Z1 and A1 precedes U106.
    QTest::newRow("added, removed and moved, grouped, each group by name")
        << QStringList{"M269:R1b1a2", "Z9:J2", "L21:R1b1a2a1a2c", "A1:A", "U106:R1b1a2a1a1"}
        << QStringList{"U106:R1b1a2a1a1b", "L21:R1b1a2a1a2c", "M269:R1b1a2", "Z1:Q", "B2:B", "A1:A1"}
        << QStringList{"added B2 >B", "added Z1 >Q", "removed Z9 J2>", "moved A1 A>A1", "moved U106 R1b1a2a1a1>R1b1a2a1a1b"};
    QTest::newRow("the first row of a name counts, later ones are left out")
        << QStringList{"M269:R1b1a2", "M269:R1b"} << QStringList{"M269:R1b", "M269:R1b1a2"}
        << QStringList{"moved M269 R1b1a2>R1b"};
    // "z9" and "b2" match "Z9" and "B2" regardless of case, so each second row is a repeat and is
    // dropped together with its different haplogroup.
    QTest::newRow("a removed or added name written twice is one change")
        << QStringList{"Z9:J2", "z9:J1"} << QStringList{"B2:B", "b2:C"}
        << QStringList{"added B2 >B", "removed Z9 J2>"};
    // "m269" and "M269" count as one name with the same haplogroup, so there is no change; "Pf66"
    // and "PF66" also match, and the moved line uses the new index's spelling.
    QTest::newRow("names compare as a lookup does; the new spelling is shown")
        << QStringList{"m269:R1b1a2", "Pf66:R1"} << QStringList{"M269:R1b1a2", "PF66:R1b"}
        << QStringList{"moved PF66 R1>R1b"};
    // Upper-case letters have lower code units than lower-case ones, so A4 and B2 sort before a3
    // and b1, even though names otherwise match without regard to case.
    QTest::newRow("code-unit order: upper case first")
        << QStringList{} << QStringList{"b1:X", "B2:X", "a3:X", "A4:X"}
        << QStringList{"added A4 >X", "added B2 >X", "added a3 >X", "added b1 >X"};
    // A name that is a prefix of another sorts first (CTS1234, CTS12345, CTS12345a), and U+00E9
    // sorts before U+FF21 by the plain value of the code unit.
    QTest::newRow("code-unit order: names that share their first eight units, and beyond ASCII")
        << QStringList{}
        << QStringList{"CTS12345b:X", "CTS12345:X", "CTS1234:X", "CTS12345a:X", QStringLiteral("CTS\uFF21:X"),
                       QStringLiteral("CTS\u00E9:X")}
        << QStringList{"added CTS1234 >X", "added CTS12345 >X", "added CTS12345a >X", "added CTS12345b >X",
                       QStringLiteral("added CTS\u00E9 >X"), QStringLiteral("added CTS\uFF21 >X")};
    QTest::newRow("haplogroups compare exactly") << QStringList{"S1:r1b"} << QStringList{"S1:R1b"}
                                                  << QStringList{"moved S1 r1b>R1b"};
    // Both rows with an empty name are skipped, so their differing haplogroups give no change.
    QTest::newRow("rows without a name are left out")
        << QStringList{":R1b", "S1:R"} << QStringList{":R1a", "S1:R"} << QStringList{};
    QTest::newRow("nothing changed") << QStringList{"S1:R", "S2:Q"} << QStringList{"S2:Q", "S1:R"} << QStringList{};
    QTest::newRow("an empty old index") << QStringList{} << QStringList{"S1:R"} << QStringList{"added S1 >R"};
}

void TestIndexDiff::diff()
{
    QFETCH(QStringList, oldRows);
    QFETCH(QStringList, newRows);
    QFETCH(QStringList, changes);

    SnpGrid oldGrid;
    fillIndex(oldGrid, oldRows);
    SnpGrid newGrid;
    fillIndex(newGrid, newRows);

    QCOMPARE(describe(DiffIndexes(oldGrid, newGrid).changes), changes);
}

// Names that differ in one character only, many of them, in indexes that share most names.
void TestIndexDiff::manyNames()
{
    // Names run from Z00000 to Z19999, padded to five digits so text order equals numeric order.
    // In each hundred, the name ending in 07 is left out of the new index and the one ending in 08
    // gets R1b1, giving 200 removals and 200 moves.
    constexpr int kNames = 20000;
    QStringList oldRows;
    QStringList newRows;
    QStringList changes;
    for (int i = 0; i < kNames; ++i) {
        const QString name = QStringLiteral("Z%1").arg(i, 5, 10, QChar(u'0'));
        oldRows << name + QStringLiteral(":R1b");
        if (i % 100 == 7)
            continue;
        newRows << name + (i % 100 == 8 ? QStringLiteral(":R1b1") : QStringLiteral(":R1b"));
    }
    // Removals are listed before moves and each group ascends, the order DiffIndexes must produce.
    for (int i = 0; i < kNames; i += 100)
        changes << QStringLiteral("removed Z%1 R1b>").arg(i + 7, 5, 10, QChar(u'0'));
    for (int i = 0; i < kNames; i += 100)
        changes << QStringLiteral("moved Z%1 R1b>R1b1").arg(i + 8, 5, 10, QChar(u'0'));
    SnpGrid oldGrid;
    fillIndex(oldGrid, oldRows);
    SnpGrid newGrid;
    fillIndex(newGrid, newRows);

    QCOMPARE(describe(DiffIndexes(oldGrid, newGrid).changes), changes);
}

QTEST_GUILESS_MAIN(TestIndexDiff)
#include "test_indexdiff.moc"
