/*
 * Tests reading results against a real index file and its tree. The test index is loaded once, and
 * a tree is built from its grid together with the trunk read for that file. Each case then parses
 * a results text, passes it through ReadResultsInIndex and compares the verdict. Beyond path,
 * conflicts and unknown, the tree verdict also names the tied haplogroups in ambiguous and lists
 * annotated SNPs in unplaced. The verdict lists hold positions into the parsed results, and
 * namesAt maps them back to SNP names, so expectations are written as names in the verdict's own
 * order.
 */
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/ResultsReading.h"
#include "core/lookup/TreeTrunk.h"
#include "support/NumberFormats.h"

#include <QtTest>

#include <memory>

namespace {

// The tree tests' index, with its own trunk beside it.
const QString kTreeIndex = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv");

QStringList namesAt(const std::vector<TestResult> &results, const std::vector<int> &positions)
{
    QStringList names;
    // A position given twice yields its name twice, as the repeated M304 entries show.
    for (const int i : positions)
        names << results[i].name;
    return names;
}

} // namespace

class TestTreeTerminal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTerminal_data();
    void findsTerminal();

private:
    LoadedIndex m_index;
    // This reference binds to the grid that m_index owns. It relies on m_index being declared
    // above it, which makes m_index constructed first.
    SnpGrid &m_grid = m_index.Grid();
    // Created late in initTestCase, because the tree reads the grid only after the index has been
    // loaded.
    std::unique_ptr<IndexTree> m_tree;
};

void TestTreeTerminal::initTestCase()
{
    m_index.Load(kTreeIndex, false, english());
    // initTestCase runs once before all rows, so every case shares this one index and tree.
    // Building the tree before Load would give it an empty grid.
    m_tree = std::make_unique<IndexTree>(m_grid, ReadTrunkFor(kTreeIndex));
}

void TestTreeTerminal::findsTerminal_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QStringList>("ambiguous");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("conflicts");
    QTest::addColumn<QStringList>("unplaced");
    QTest::addColumn<QStringList>("unknown");

    const QStringList none;
    QTest::newRow("backbone positives are support")
        << "M168+ M89+ M9+ M45+ M207+ M173+ M343+ M269+ P312+ DF13+" << "R1b1a2a1a2c1" << none
        << QStringList{"M168", "M89", "M9", "M45", "M207", "M173", "M343", "M269", "P312", "DF13"} << none << none
        << none;
    // Names without a sign read as positive. The path is ordered from the root down, not in input
    // order.
    QTest::newRow("backbone listed last, path root first")
        << "DF13 P312 M269 M9 M168" << "R1b1a2a1a2c1" << none << QStringList{"M168", "M9", "M269", "P312", "DF13"}
        << none << none << none;
    QTest::newRow("the backbone alone: the deepest of it")
        << "M168+ M89+ M9+ P331+" << "K2b" << none << QStringList{"M168", "M89", "M9", "P331"} << none << none << none;
    QTest::newRow("a positive off the path is a conflict")
        << "M207+ M173+ M343+ M269+ U106+ P312+ DF13+" << "R1b1a2a1a2c1" << none
        << QStringList{"M207", "M173", "M343", "M269", "P312", "DF13"} << QStringList{"U106"} << none << none;
    // A tie between branches leaves the terminal null and names both haplogroups in ambiguous,
    // while the path keeps every positive.
    QTest::newRow("alike on two branches: ambiguous, both named")
        << "M269+ U106+ P312+" << QString() << QStringList{"R1b1a2a1a2", "R1b1a2a1b"}
        << QStringList{"M269", "U106", "P312"} << none << none << none;
    QTest::newRow("alike on two branches far apart")
        << "M304+ M172+ M207+ M173+" << QString() << QStringList{"J2", "R1"}
        << QStringList{"M304", "M172", "M207", "M173"} << none << none << none;
    // M45- lies on the R1 branch's path, which lowers that branch. J2 then wins, and M207 and M173
    // become conflicts.
    QTest::newRow("a negative on one branch's path lowers it")
        << "M304+ M172+ M207+ M173+ M45-" << "J2" << none << QStringList{"M304", "M172"}
        << QStringList{"M207", "M173"} << none << none;
    // M45 lies at or above the terminal R1b1a2 and is a conflict. DF13 lies below it and is not.
    QTest::newRow("negatives: on the path a conflict, below it not")
        << "M207+ M173+ M343+ M269+ M45- DF13-" << "R1b1a2" << none << QStringList{"M207", "M173", "M343", "M269"}
        << QStringList{"M45"} << none << none;
    QTest::newRow("annotated SNPs are unplaced, never deeper nor conflicts")
        << "M343+ INV1+ TIL1- PRIV1+ M269+" << "R1b1a2" << none << QStringList{"M343", "M269"} << none
        << QStringList{"INV1", "TIL1", "PRIV1"} << none;
    QTest::newRow("an annotated positive alone gives no terminal")
        << "INV1+" << QString() << none << none << none << QStringList{"INV1"} << none;
    // Three M304+ entries count as one and do not outweigh M207 and M173, so R1 wins and all three
    // entries are conflicts.
    QTest::newRow("a SNP listed twice counts once")
        << "M304+ M304+ M304+ M207+ M173+" << "R1" << none << QStringList{"M207", "M173"}
        << QStringList{"M304", "M304", "M304"} << none << none;
    // NOSUCH is not in the index, so it goes to unknown. The negative M173 ends up in none of the
    // lists.
    QTest::newRow("names not found take no part")
        << "M207+ NOSUCH+ M173-" << "R" << none << QStringList{"M207"} << none << none << QStringList{"NOSUCH"};
}

void TestTreeTerminal::findsTerminal()
{
    QFETCH(QString, results);
    QFETCH(QString, terminal);
    QFETCH(QStringList, ambiguous);
    QFETCH(QStringList, path);
    QFETCH(QStringList, conflicts);
    QFETCH(QStringList, unplaced);
    QFETCH(QStringList, unknown);

    const std::vector<TestResult> parsed = ParseTestResults(results).results;
    // The tree goes in as a raw pointer that m_tree still owns. Only the verdict part of the
    // reading is checked.
    const TerminalVerdict verdict = ReadResultsInIndex(m_grid, m_tree.get(), parsed).verdict;

    QCOMPARE(verdict.terminal, terminal);
    // Keeps a null terminal apart from an empty one, since QCOMPARE treats them as equal.
    QCOMPARE(verdict.terminal.isNull(), terminal.isNull());
    QCOMPARE(verdict.ambiguous, ambiguous);
    QCOMPARE(namesAt(parsed, verdict.path), path);
    QCOMPARE(namesAt(parsed, verdict.conflicts), conflicts);
    QCOMPARE(namesAt(parsed, verdict.unplaced), unplaced);
    QCOMPARE(namesAt(parsed, verdict.unknown), unknown);
}

QTEST_GUILESS_MAIN(TestTreeTerminal)
#include "test_treeterminal.moc"
