// The tree panel on its own: its item model over the haplogroup tree of a small index, the
// path line, and the marks that test results leave in the tree.
#include "support/FixtureFiles.h"
#include "support/NumberFormats.h"

#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/IndexTree.h"
#include "gui/ui/HaplogroupTreeModel.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/HaplogroupTreeView.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The macro's string is joined with the file name at compile time.
const QString kTreeIndex = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv");
const QString kTreeTrunk = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.trunk.tsv");

using Marks = HaplogroupTreeModel::Marks;

// The fixture index loaded from a folder with its own trunk file or with a malformed one,
// and its tree.
struct FixtureTree
{
    // Declared before loaded, so the folder holding the fixture files exists for as long as the
    // index; it is deleted with the fixture.
    QTemporaryDir folder;
    LoadedIndex loaded;
    const IndexTree *tree = nullptr;

    explicit FixtureTree(bool withTrunk = true)
    {
        const QString index = writeFixture(folder, readBytes(kTreeIndex), QStringLiteral("tree-index.csv"));
        // Without the trunk, the file holds a header and one line "R" with no parent column.
        writeFixture(folder, withTrunk ? readBytes(kTreeTrunk) : QByteArray("haplogroup\tparent\nR\n"),
                     QStringLiteral("tree-index.trunk.tsv"));
        // Load comes before BuildTree, and Tree() is read only after both.
        loaded.Load(index, false, english());
        loaded.BuildTree(index);
        tree = loaded.Tree();
        // No tree means the fixture is unusable, so qFatal ends the whole run.
        if (!tree)
            qFatal("no tree built");
    }

    int node(const QString &haplogroup) const { return tree->NodeOfHaplogroup(haplogroup); }

    int rowOf(const QString &snp) const
    {
        const SnpGrid &grid = loaded.Grid();
        // Row 0 holds the titles, so the scan starts at 1 and returns the first matching row.
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (grid.CellView(SnpColumn::Snp, row) == snp)
                return row;
        }
        // qFatal does not return, so no value is needed after the loop.
        qFatal("no row %s", qPrintable(snp));
    }
};

// The texts of the levels of the path line, links and plain levels alike, in order.
QStringList pathLevels(const QLabel *pathLine)
{
    QString text = pathLine->text();
    // A level followed by a line break is joined with a space like the others, and all tags are
    // then stripped. For example, "<a href=…>R</a> →<br>R1" becomes "R → R1" and splits into R and
    // R1.
    text.replace(QStringLiteral("→<br>"), QStringLiteral("→ "));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral(" → "));
}

// The first link of the path line whose text is the level.
QString linkOf(const QLabel *pathLine, const QString &level)
{
    // The level is escaped so that characters such as the parentheses in "Root (Y-Adam)" match
    // literally; the first captured href is returned, or an empty string when there is no such
    // link.
    const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">%1</a>").arg(QRegularExpression::escape(level)));
    return link.match(pathLine->text()).captured(1);
}

} // namespace

class TestHaplogroupTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester_data();
    void passesTheModelTester();
    void nodeTexts_data();
    void nodeTexts();
    void skippedLevelsAreSaid();
    void pathLineFollowsTheLookedUpRow();
    void pathLineLevelSelectsItsNode();
    void namesAloneNoteOnlyWithoutTrunk();
    void testResultsMarkTheTree();
    void ambiguousResultsMarkEachBranch();
    void emptyingThePanelDropsWaitingWork();
};

void TestHaplogroupTreeModel::passesTheModelTester_data()
{
    QTest::addColumn<bool>("withTrunk");
    QTest::newRow("on the trunk") << true;
    QTest::newRow("by names alone") << false;
}

// The tester walks the whole tree, and checks it again as marks change and a view expands it.
void TestHaplogroupTreeModel::passesTheModelTester()
{
    QFETCH(bool, withTrunk);
    const FixtureTree fixture(withTrunk);
    HaplogroupTreeModel model(*fixture.tree, fixture.loaded.Grid());
    // QtTest mode turns each failure the tester finds into a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The model has one top-level row, the tree's root.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.nodeOf(model.index(0, 0)), int(IndexTree::kRoot));
    // For every node, indexOfNode and nodeOf round-trip, and the index's parent maps to the tree's
    // parent; the root's parent maps to kNoNode.
    for (int node = 0; node < fixture.tree->NodeCount(); ++node) {
        const QModelIndex index = model.indexOfNode(node);
        QCOMPARE(model.nodeOf(index), node);
        QCOMPARE(model.nodeOf(index.parent()), node == IndexTree::kRoot ? int(IndexTree::kNoNode)
                                                                           : fixture.tree->Parent(node));
    }
    // Every node is marked and the marks are then cleared with an empty list while the tester is
    // attached.
    std::vector<Marks> marks(fixture.tree->NodeCount(), HaplogroupTreeModel::PositiveResult);
    model.setMarks(std::move(marks));
    model.setMarks({});

    HaplogroupTreeView view;
    view.setModel(&model);
    // Expanding everything makes the view fetch every level; R1b must then show as many rows as it
    // has children in the tree.
    view.expandAll();
    QCOMPARE(view.model()->rowCount(model.indexOfNode(fixture.node(QStringLiteral("R1b")))),
             fixture.tree->Children(fixture.node(QStringLiteral("R1b"))).size());
}

void TestHaplogroupTreeModel::nodeTexts_data()
{
    QTest::addColumn<bool>("withTrunk");
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QString>("text");

    // R1b holds M343, INV1 and TIL1 (its annotated rows) and five rows below.
    QTest::newRow("first SNP without an annotation, the other SNPs at and below counted")
        << true << "R1b" << QStringLiteral("R1b · M343 +7");
    QTest::newRow("a node with one row and nothing below: no count") << true << "R1b1a2a1b"
                                                                    << QStringLiteral("… R1b1a2a1b · U106");
    QTest::newRow("a name that skips levels starts with an ellipsis")
        << true << "R1b1a2a1a2c1" << QStringLiteral("… R1b1a2a1a2c1 · DF13 +1");
    QTest::newRow("a trunk level that no row names: all below counted") << true << "P" << QStringLiteral("P +12");
    QTest::newRow("the root is the trunk's root") << true << "Root (Y-Adam)"
                                                  << QStringLiteral("Root (Y-Adam) +26");
    QTest::newRow("by names alone R1b lies under R") << false << "R" << QStringLiteral("R · M207 +9");
}

void TestHaplogroupTreeModel::nodeTexts()
{
    QFETCH(bool, withTrunk);
    QFETCH(QString, haplogroup);
    QFETCH(QString, text);

    const FixtureTree fixture(withTrunk);
    const HaplogroupTreeModel model(*fixture.tree, fixture.loaded.Grid());
    // The root has no haplogroup name to look up, so kRoot is used directly.
    const int node = haplogroup == QLatin1String("Root (Y-Adam)") ? int(IndexTree::kRoot) : fixture.node(haplogroup);
    QCOMPARE(model.indexOfNode(node).data().toString(), text);
}

void TestHaplogroupTreeModel::skippedLevelsAreSaid()
{
    const FixtureTree fixture;
    const HaplogroupTreeModel model(*fixture.tree, fixture.loaded.Grid());
    const QString tip = model.indexOfNode(fixture.node(QStringLiteral("R1b1a2"))).data(Qt::ToolTipRole).toString();
    // R1b1a2 skips the levels R1b1 and R1b1a, and its tooltip names both.
    QVERIFY2(tip.contains(QStringLiteral("R1b1, R1b1a")), qPrintable(tip));
    const QString plain = model.indexOfNode(fixture.node(QStringLiteral("R1b"))).data(Qt::ToolTipRole).toString();
    // When a node skips no level, its tooltip holds only the count: 8, as in R1b's text.
    QCOMPARE(plain, QStringLiteral("SNPs at and below R1b: 8"));
}

void TestHaplogroupTreeModel::pathLineFollowsTheLookedUpRow()
{
    const FixtureTree fixture;
    HaplogroupTreePanel panel(fixture.loaded.Grid());
    // The path line is found by its object name.
    auto *pathLine = panel.findChild<QLabel *>(QStringLiteral("lblTreePath"));

    // Looked up before the tree is there: the row waits for it.
    panel.showLookedUp(fixture.rowOf(QStringLiteral("DF13")));
    QVERIFY(pathLine->isHidden());
    // Setting the tree shows the row that was waiting for it.
    panel.setTree(fixture.tree);
    const QStringList expected{"Root (Y-Adam)", "A0-T", "A1", "A1b", "BT", "CT", "CF", "F", "GHIJK", "HIJK",
                               "IJK", "K", "K2", "K2b", "P", "P1", "R", "R1", "R1b", "R1b1", "R1b1a", "R1b1a2",
                               "R1b1a2a", "R1b1a2a1", "R1b1a2a1a", "R1b1a2a1a2", "R1b1a2a1a2c", "R1b1a2a1a2c1"};
    QCOMPARE(pathLevels(pathLine), expected);
    // The path line must not be wider than the panel.
    QVERIFY(pathLine->sizeHint().width() <= panel.width());
    // Levels that no row names are said, and are no links.
    QVERIFY(linkOf(pathLine, QStringLiteral("R1b1a")).isEmpty());
    QVERIFY(!linkOf(pathLine, QStringLiteral("R1b")).isEmpty());
    // The looked-up SNP's node becomes the view's current index and is selected.
    const QModelIndex current = panel.view()->currentIndex();
    QCOMPARE(panel.model()->nodeOf(current), fixture.node(QStringLiteral("R1b1a2a1a2c1")));
    QVERIFY(panel.view()->selectionModel()->isSelected(current));

    panel.clearLookedUp();
    // Clearing both hides the line and empties its text.
    QVERIFY(pathLine->isHidden());
    QCOMPARE(pathLine->text(), QString());
}

void TestHaplogroupTreeModel::pathLineLevelSelectsItsNode()
{
    const FixtureTree fixture;
    HaplogroupTreePanel panel(fixture.loaded.Grid());
    panel.setTree(fixture.tree);
    panel.showLookedUp(fixture.rowOf(QStringLiteral("M269")));
    auto *pathLine = panel.findChild<QLabel *>(QStringLiteral("lblTreePath"));

    for (const QString &level : {QStringLiteral("K2b"), QStringLiteral("Root (Y-Adam)"), QStringLiteral("R1b1a2")}) {
        // Emitting the signal stands in for a click on the level's link; each click must make that
        // level's node current.
        emit pathLine->linkActivated(linkOf(pathLine, level));
        QCOMPARE(panel.view()->currentIndex().data(HaplogroupTreeModel::NodeRole).toInt(),
                 level == QLatin1String("Root (Y-Adam)") ? int(IndexTree::kRoot) : fixture.node(level));
    }
    // The path stays the looked-up SNP's.
    QCOMPARE(pathLevels(pathLine).last(), QStringLiteral("R1b1a2"));
}

void TestHaplogroupTreeModel::namesAloneNoteOnlyWithoutTrunk()
{
    for (const bool withTrunk : {true, false}) {
        const FixtureTree fixture(withTrunk);
        HaplogroupTreePanel panel(fixture.loaded.Grid());
        panel.setTree(fixture.tree);
        auto *note = panel.findChild<QLabel *>(QStringLiteral("lblTreeNote"));
        // The note is hidden when the trunk file is read and shown when the tree is built by names
        // alone.
        QCOMPARE(note->isHidden(), withTrunk);
        // Its text is the tree's own note in both cases.
        QCOMPARE(note->text(), fixture.tree->TrunkNote());
        QVERIFY(!note->wordWrap());
    }
}

void TestHaplogroupTreeModel::testResultsMarkTheTree()
{
    const FixtureTree fixture;
    HaplogroupTreePanel panel(fixture.loaded.Grid());
    panel.setTree(fixture.tree);
    const auto marksOf = [&](const QString &haplogroup) { return panel.model()->marksOf(fixture.node(haplogroup)); };

    TerminalVerdict verdict;
    verdict.terminal = QStringLiteral("R1b1a2");
    // Each result gives a flag, a grid row and a haplogroup; U106's false flag leaves a negative
    // mark below. The last entry uses row 0, the title row, and no haplogroup.
    panel.showTestResults({{true, fixture.rowOf(QStringLiteral("M269")), QStringLiteral("R1b1a2")},
                           {true, fixture.rowOf(QStringLiteral("M45")), QStringLiteral("P1")},
                           {false, fixture.rowOf(QStringLiteral("U106")), QStringLiteral("R1b1a2a1b")},
                           {true, 0, QString()}},
                          verdict);

    // The terminal node carries three marks; the ancestors P1 and BT are on its path, with P1 also
    // positive, while J2 takes no mark at all.
    QCOMPARE(marksOf("R1b1a2"), Marks(HaplogroupTreeModel::Terminal | HaplogroupTreeModel::OnTerminalPath
                                      | HaplogroupTreeModel::PositiveResult));
    QCOMPARE(marksOf("P1"), Marks(HaplogroupTreeModel::OnTerminalPath | HaplogroupTreeModel::PositiveResult));
    QCOMPARE(marksOf("BT"), Marks(HaplogroupTreeModel::OnTerminalPath));
    QCOMPARE(marksOf("R1b1a2a1b"), Marks(HaplogroupTreeModel::NegativeResult));
    QCOMPARE(marksOf("J2"), Marks(HaplogroupTreeModel::NoMark));
    const QModelIndex terminal = panel.model()->indexOfNode(fixture.node(QStringLiteral("R1b1a2")));
    QCOMPARE(panel.view()->currentIndex(), terminal);
    // The terminal node is shown bold, with a tooltip naming it; a negative result gives its node
    // a foreground colour.
    QVERIFY(terminal.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(terminal.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Terminal haplogroup")));
    QVERIFY(panel.model()->indexOfNode(fixture.node(QStringLiteral("R1b1a2a1b"))).data(Qt::ForegroundRole).isValid());

    // The next call replaces the marks.
    verdict.terminal = QStringLiteral("J2");
    panel.showTestResults({{true, fixture.rowOf(QStringLiteral("M172")), QStringLiteral("J2")}}, verdict);
    // Marks from the first call, the terminal's and the negative one alike, are gone.
    QCOMPARE(marksOf("R1b1a2"), Marks(HaplogroupTreeModel::NoMark));
    QCOMPARE(marksOf("R1b1a2a1b"), Marks(HaplogroupTreeModel::NoMark));
    QCOMPARE(marksOf("J2"), Marks(HaplogroupTreeModel::Terminal | HaplogroupTreeModel::OnTerminalPath
                                  | HaplogroupTreeModel::PositiveResult));
    QCOMPARE(panel.model()->nodeOf(panel.view()->currentIndex()), fixture.node(QStringLiteral("J2")));
}

void TestHaplogroupTreeModel::ambiguousResultsMarkEachBranch()
{
    const FixtureTree fixture;
    HaplogroupTreePanel panel(fixture.loaded.Grid());
    // Given before the tree is there, the results wait for it.
    TerminalVerdict verdict;
    // No single terminal is set; two branches are listed instead.
    verdict.ambiguous = QStringList{QStringLiteral("J2"), QStringLiteral("Q")};
    panel.showTestResults({{true, fixture.rowOf(QStringLiteral("M172")), QStringLiteral("J2")},
                           {true, fixture.rowOf(QStringLiteral("M242")), QStringLiteral("Q")}},
                          verdict);
    // The results given before the tree are applied now.
    panel.setTree(fixture.tree);

    for (const QString &branch : {QStringLiteral("J2"), QStringLiteral("Q")}) {
        const int node = fixture.node(branch);
        QVERIFY(panel.model()->marksOf(node) & HaplogroupTreeModel::Terminal);
        // Each branch carries the terminal mark, and its parent is expanded so the branch is
        // visible.
        QVERIFY(panel.view()->isExpanded(panel.model()->indexOfNode(fixture.tree->Parent(node))));
    }
    // IJK lies above both J2 and Q and is marked on the terminal path.
    QVERIFY(panel.model()->marksOf(fixture.node(QStringLiteral("IJK"))) & HaplogroupTreeModel::OnTerminalPath);
    // The first listed branch, J2, becomes current.
    QCOMPARE(panel.model()->nodeOf(panel.view()->currentIndex()), fixture.node(QStringLiteral("J2")));
}

// A new load empties the panel first: what waited for the old tree is not shown on the new.
void TestHaplogroupTreeModel::emptyingThePanelDropsWaitingWork()
{
    const FixtureTree fixture;
    HaplogroupTreePanel panel(fixture.loaded.Grid());
    panel.setTree(fixture.tree);
    panel.showLookedUp(fixture.rowOf(QStringLiteral("M269")));
    // Emptying the panel drops its model along with the waiting looked-up row.
    panel.setTree(nullptr);
    QCOMPARE(panel.model(), nullptr);
    TerminalVerdict verdict;
    verdict.terminal = QStringLiteral("J2");
    // Results given while the panel is empty must not be kept for the next tree.
    panel.showTestResults({{true, fixture.rowOf(QStringLiteral("M172")), QStringLiteral("J2")}}, verdict);
    panel.setTree(nullptr);

    // Setting the tree again shows no path, no mark and no current index.
    panel.setTree(fixture.tree);
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("lblTreePath"))->isHidden());
    QCOMPARE(panel.model()->marksOf(fixture.node(QStringLiteral("J2"))), Marks(HaplogroupTreeModel::NoMark));
    QCOMPARE(panel.view()->currentIndex(), QModelIndex());
}

QTEST_MAIN(TestHaplogroupTreeModel)
#include "test_haplogrouptreemodel.moc"
