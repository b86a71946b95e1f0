/*
 * Checks the haplogroup tree built over a loaded index. The cases cover parsing of trunk files,
 * which list a haplogroup and its parent per tab-separated line, the name of the trunk file beside
 * an index, and the choice between the index's own trunk, the bundled one and names alone. They
 * also cover how IndexTree places haplogroups, annotated haplogroups and rows. LoadedTree copies
 * the fixture index into a temporary folder with a trunk of the chosen kind, loads it through
 * LoadedIndex and then calls BuildTree, so each case sees the tree as it stands after a load.
 * Other cases build IndexTree straight from a grid with a default TrunkReading, read a large grid
 * in parts, and check that editing a cell drops the tree until it is built again.
 */
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/TreeTrunk.h"
#include "support/FixtureFiles.h"
#include "support/NumberFormats.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The macro is pasted into the literal, so it must be defined as a string when this compiles.
const QString kTreeIndex = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv");
const QString kTreeTrunk = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.trunk.tsv");
// The root's name when a trunk supplies it; a tree that follows names alone calls its root "Root".
const QString kRoot = QStringLiteral("Root (Y-Adam)");

// Which trunk a tree stands on: the index's own file, the bundled one (the index has none
// beside it), a malformed file beside the index, or none at all.
enum class TrunkKind { Own, Bundled, Malformed };

// The fixture index loaded as the window loads it, from a folder that holds it with a trunk
// file of the given kind, and its tree, built aside as after every load.
struct LoadedTree
{
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the index is loaded from it and is removed only after the LoadedIndex is gone; grid binds to
    // loaded's grid and must stay declared after loaded.
    QTemporaryDir folder;
    LoadedIndex loaded;
    SnpGrid &grid = loaded.Grid();
    const IndexTree *tree = nullptr;

    explicit LoadedTree(TrunkKind kind)
    {
        // The copy keeps the name tree-index.csv because the trunk file looked for beside it is
        // derived from that name; for Bundled no trunk file is written, so the bundled trunk is
        // used.
        const QString index = writeFixture(folder, readBytes(kTreeIndex), QStringLiteral("tree-index.csv"));
        if (kind == TrunkKind::Own)
            writeFixture(folder, readBytes(kTreeTrunk), QStringLiteral("tree-index.trunk.tsv"));
        // The malformed trunk's second line has a single field, which makes the parse fail with
        // the reason expected in choosesTrunk_data.
        if (kind == TrunkKind::Malformed)
            writeFixture(folder, "haplogroup\tparent\nR\n", QStringLiteral("tree-index.trunk.tsv"));
        loaded.Load(index, false, english());
        // The tree is built only after Load has filled the grid; qFatal ends the whole run when no
        // tree results, since a constructor cannot report a failed check.
        loaded.BuildTree(index);
        tree = loaded.Tree();
        if (!tree)
            qFatal("no tree built");
    }

    // Ends the run through qFatal rather than a failed check, because the caller needs a node
    // index to go on with.
    int node(const QString &haplogroup) const
    {
        const int found = tree->NodeOfHaplogroup(haplogroup);
        if (found == IndexTree::kNoNode)
            qFatal("no node %s", qPrintable(haplogroup));
        return found;
    }

    // Scans data rows from 1, skipping the header, and returns the first whose SNP cell equals the
    // name exactly; qFatal does not return, so no value follows the loop.
    int rowOf(const QString &snp) const
    {
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (grid.CellView(SnpColumn::Snp, row) == snp)
                return row;
        }
        qFatal("no row %s", qPrintable(snp));
    }

    QStringList names(const std::vector<int> &nodes) const
    {
        QStringList names;
        for (const int node : nodes)
            names << tree->Name(node);
        return names;
    }

    // Keeps the order of the span, so comparisons also check the order in which the tree holds
    // rows.
    QStringList snps(IndexTree::Span rows) const
    {
        QStringList snps;
        for (const int row : rows)
            snps << grid.Cells(SnpColumn::Snp, row);
        return snps;
    }
};

} // namespace

// Registers TrunkKind with Qt's meta-type system so it can be a column type in the data functions.
Q_DECLARE_METATYPE(TrunkKind)

class TestIndexTree : public QObject
{
    Q_OBJECT

private slots:
    void parsesTrunks_data();
    void parsesTrunks();
    void namesTrunkFiles_data();
    void namesTrunkFiles();
    void choosesTrunk_data();
    void choosesTrunk();
    void placesHaplogroups_data();
    void placesHaplogroups();
    void annotationsBelongToTheirHaplogroup();
    void holdsRowsAndChildrenForAView();
    void placesRowsWithoutHaplogroup();
    void readsLargeIndexesInPartsAlike();
    void bundledIndexReachesTheRootThroughTheTrunk();
    void aChangeDropsTheTree();
};

void TestIndexTree::parsesTrunks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("haplogroups");
    QTest::addColumn<QString>("error");

    // The comment, the blank line and the CR LF ends are skipped. The three listed haplogroups are
    // K, K2 and P, and the root is Root (Y-Adam), the one parent that is never listed itself. P's
    // parent K2b is placed by its name.
    QTest::newRow("comments, blank lines, CR LF, an unlisted parent placed by its name")
        << QByteArray("# trunk\r\nhaplogroup\tparent\r\n\r\nK\tRoot (Y-Adam)\r\nK2\tK\r\nP\tK2b\r\n") << kRoot << 3
        << QString();
    // The byte-order mark is dropped and the title matches regardless of case; A0-T under Root
    // makes one haplogroup.
    QTest::newRow("a byte-order mark and a title in capitals")
        << QByteArray("\xEF\xBB\xBFHaplogroup\tParent\nA0-T\tRoot\n") << "Root" << 1 << QString();
    QTest::newRow("no title line") << QByteArray("K\tRoot\n") << QString() << 0
                                   << "line 1: not the title line \"haplogroup<TAB>parent\"";
    QTest::newRow("a line of one field") << QByteArray("haplogroup\tparent\nK\tRoot\nR\n") << QString() << 0
                                         << "line 3: not a haplogroup and its parent separated by a tab";
    QTest::newRow("a line of three fields") << QByteArray("haplogroup\tparent\nK\tRoot\tx\n") << QString() << 0
                                            << "line 2: not a haplogroup and its parent separated by a tab";
    QTest::newRow("an empty parent") << QByteArray("haplogroup\tparent\nK\t \n") << QString() << 0
                                     << "line 2: not a haplogroup and its parent separated by a tab";
    QTest::newRow("listed twice") << QByteArray("haplogroup\tparent\nK\tRoot\nK\tRoot\n") << QString() << 0
                                  << "line 3: K is listed twice";
    QTest::newRow("its own parent") << QByteArray("haplogroup\tparent\nK\tK\n") << QString() << 0
                                    << "line 2: K is its own parent";
    // The unlisted parents Adam and Root would both be roots; the reason lists them in sorted
    // order.
    QTest::newRow("two roots") << QByteArray("haplogroup\tparent\nA00\tRoot\nBT\tAdam\n") << QString() << 0
                               << "more than one root: Adam, Root";
    QTest::newRow("a loop beside the root")
        << QByteArray("haplogroup\tparent\nA0-T\tRoot\nCT\tBT\nBT\tCT\n") << QString() << 0
        << "the parents of CT run in a loop";
    // K2b1 is not listed, and placed by its name it would hang below K2, which names it as its
    // parent.
    QTest::newRow("a loop through a parent placed by its name")
        << QByteArray("haplogroup\tparent\nK\tRoot\nK2\tK2b1\n") << QString() << 0 << "the parents of K2 run in a loop";
    QTest::newRow("no haplogroup") << QByteArray("# nothing\nhaplogroup\tparent\n") << QString() << 0
                                   << "no haplogroup is listed";
    // The lone high byte is not valid UTF-8, so the whole text is refused.
    QTest::newRow("not UTF-8") << QByteArray("haplogroup\tparent\nK\tR\xF6ot\n") << QString() << 0 << "not UTF-8 text";
}

void TestIndexTree::parsesTrunks()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, root);
    QFETCH(int, haplogroups);
    QFETCH(QString, error);

    TreeTrunk trunk;
    QString reason;
    // The parse returns true exactly when no error is expected, and the reason is checked only on
    // failure.
    QCOMPARE(ParseTreeTrunk(text, trunk, reason), error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(reason, error);
    QCOMPARE(trunk.root, root);
    QCOMPARE(static_cast<int>(trunk.parents.size()), haplogroups);
}

void TestIndexTree::namesTrunkFiles_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("trunk");

    // Only the last extension is replaced by .trunk.tsv, so ".2019" stays; with no extension the
    // suffix is appended, and a leading dot does not start an extension.
    QTest::newRow("the bundled name") << "/data/SNP-Index.csv" << "/data/SNP-Index.trunk.tsv";
    QTest::newRow("the last dot only") << "/data/isogg.2019.csv" << "/data/isogg.2019.trunk.tsv";
    QTest::newRow("no extension") << "/data/index" << "/data/index.trunk.tsv";
    QTest::newRow("a name that begins with its dot") << "/data/.index" << "/data/.index.trunk.tsv";
}

void TestIndexTree::namesTrunkFiles()
{
    QFETCH(QString, index);
    QFETCH(QString, trunk);

    QCOMPARE(TrunkFileFor(index), trunk);
}

void TestIndexTree::choosesTrunk_data()
{
    QTest::addColumn<TrunkKind>("kind");
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("haplogroups");
    QTest::addColumn<QString>("note");

    // The fixture's own trunk lists 20 haplogroups and the bundled one 39; a malformed file yields
    // an empty trunk, and the note quotes its parse error.
    QTest::newRow("the index's own trunk") << TrunkKind::Own << kRoot << 20
                                           << "Tree trunk from tree-index.trunk.tsv.";
    QTest::newRow("none beside the index: the bundled one")
        << TrunkKind::Bundled << kRoot << 39 << "Tree trunk of ISOGG's tree of 2015 (bundled).";
    QTest::newRow("a malformed one: the names alone")
        << TrunkKind::Malformed << QString() << 0
        << "The tree follows the haplogroup names alone: tree-index.trunk.tsv cannot be read (line 2: not a "
           "haplogroup and its parent separated by a tab).";
}

void TestIndexTree::choosesTrunk()
{
    QFETCH(TrunkKind, kind);
    QFETCH(QString, root);
    QFETCH(int, haplogroups);
    QFETCH(QString, note);

    const LoadedTree loaded(kind);
    // Reading the trunk again apart from the tree must give the note the tree reports, so the tree
    // keeps the note of the reading it was built with; the tree follows names alone exactly when
    // that reading has no root.
    const TrunkReading reading = ReadTrunkFor(loaded.folder.filePath(QStringLiteral("tree-index.csv")));

    QCOMPARE(reading.trunk.root, root);
    QCOMPARE(static_cast<int>(reading.trunk.parents.size()), haplogroups);
    QCOMPARE(reading.note, note);
    QCOMPARE(loaded.tree->TrunkNote(), note);
    QCOMPARE(loaded.tree->FollowsNamesAlone(), root.isEmpty());
}

void TestIndexTree::placesHaplogroups_data()
{
    QTest::addColumn<TrunkKind>("kind");
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("skipped");

    // The trunk path from the root to R1b in the fixture, 19 names long.
    const QStringList toR1b{kRoot, "A0-T", "A1", "A1b", "BT", "CT", "CF", "F", "GHIJK", "HIJK", "IJK", "K", "K2",
                            "K2b", "P", "P1", "R", "R1", "R1b"};
    // R1b1 and R1b1a have no rows, so they are not nodes. R1b1a2 hangs straight from R1b, and its
    // node reports them as skipped levels, gathered here over the whole path.
    QTest::newRow("through the trunk, levels no row names skipped and told")
        << TrunkKind::Own << "R1b1a2" << toR1b + QStringList{"R1b1a2"} << QStringList{"R1b1", "R1b1a"};
    QTest::newRow("a level skipped just above")
        << TrunkKind::Own << "R1b1a2a1a2c1" << toR1b + QStringList{"R1b1a2", "R1b1a2a1a2", "R1b1a2a1a2c1"}
        << QStringList{"R1b1", "R1b1a", "R1b1a2a", "R1b1a2a1", "R1b1a2a1a", "R1b1a2a1a2c"};
    // Though "A0-T" begins with "A0", the trunk puts A0 below A0-T.
    QTest::newRow("A0 under A0-T, not A0-T under A0")
        << TrunkKind::Own << "A0" << QStringList{kRoot, "A0-T", "A0"} << QStringList{};
    QTest::newRow("A00 under the root") << TrunkKind::Own << "A00" << QStringList{kRoot, "A00"} << QStringList{};
    QTest::newRow("below the trunk by name") << TrunkKind::Own << "A1b1"
                                             << QStringList{kRoot, "A0-T", "A1", "A1b", "A1b1"} << QStringList{};
    // "Removed" is no node, so it is reported as skipped and the haplogroup's node sits directly
    // under the root.
    QTest::newRow("a name no level of which is a node")
        << TrunkKind::Own << "Removed from R" << QStringList{kRoot, "Removed from R"} << QStringList{"Removed"};
    // The first 18 names of the path, ending at R1.
    QTest::newRow("the bundled trunk, for an index without one")
        << TrunkKind::Bundled << "R1" << toR1b.mid(0, 18) << QStringList{};
    // Without a trunk, the root is "Root" and R1b1a2 is placed under those prefixes of its name
    // that are nodes.
    QTest::newRow("a malformed trunk: the names alone")
        << TrunkKind::Malformed << "R1b1a2" << QStringList{"Root", "R", "R1", "R1b", "R1b1a2"}
        << QStringList{"R1b1", "R1b1a"};
    // With names alone, "A0-T" falls below A0, whose name is its prefix, and the level "A" is
    // skipped.
    QTest::newRow("a malformed trunk: A0-T below A0 by its name")
        << TrunkKind::Malformed << "A0-T" << QStringList{"Root", "A0", "A0-T"} << QStringList{"A"};
}

void TestIndexTree::placesHaplogroups()
{
    QFETCH(TrunkKind, kind);
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, path);
    QFETCH(QStringList, skipped);

    const LoadedTree loaded(kind);
    // The path starts at the root and ends at the node asked for.
    const std::vector<int> nodes = loaded.tree->PathFromRoot(loaded.node(haplogroup));
    QCOMPARE(loaded.names(nodes), path);
    QStringList skippedOnPath;
    for (const int node : nodes)
        skippedOnPath << loaded.tree->SkippedLevels(node);
    QCOMPARE(skippedOnPath, skipped);
    // Along the path, each node's parent is the one before it and its depth is its place in the
    // path, the root being at depth 0. The deepest node is at or below every node on the path,
    // while no parent is at or below its child.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        QCOMPARE(loaded.tree->Parent(nodes[i]), nodes[i - 1]);
        QCOMPARE(loaded.tree->Depth(nodes[i]), static_cast<int>(i));
        QVERIFY(loaded.tree->IsAtOrBelow(nodes.back(), nodes[i]));
        QVERIFY(!loaded.tree->IsAtOrBelow(nodes[i - 1], nodes[i]));
    }
}

void TestIndexTree::annotationsBelongToTheirHaplogroup()
{
    const LoadedTree loaded(TrunkKind::Own);
    const IndexTree &tree = *loaded.tree;
    const int r1b = loaded.node(QStringLiteral("R1b"));

    // The blanks around a haplogroup, a bracketed note after it and a trailing "~" are dropped
    // before the lookup, so each spelling finds R1b's node.
    for (const char *annotated : {"R1b (Investigation)", "R1b~", " R1b (Notes) "}) {
        QCOMPARE(tree.NodeOfHaplogroup(QString::fromLatin1(annotated)), r1b);
    }
    QCOMPARE(tree.NodeOfRow(loaded.rowOf(QStringLiteral("INV1"))), r1b);
    QVERIFY(tree.RowIsAnnotated(loaded.rowOf(QStringLiteral("INV1"))));
    QVERIFY(tree.RowIsAnnotated(loaded.rowOf(QStringLiteral("TIL1"))));
    QVERIFY(!tree.RowIsAnnotated(loaded.rowOf(QStringLiteral("M343"))));
    // Filed under R1b with their marks, the plain one named first.
    QCOMPARE(loaded.snps(tree.RowsAt(r1b)), (QStringList{"INV1", "M343", "TIL1"}));
    // FirstRow is M343 although INV1 comes first in RowsAt, so it does not simply take the first
    // of the node's rows.
    QCOMPARE(tree.FirstRow(r1b), loaded.rowOf(QStringLiteral("M343")));
    // "J2a*" makes J2a a node, under J2.
    QCOMPARE(tree.Name(tree.Parent(loaded.node(QStringLiteral("J2a*")))), QStringLiteral("J2"));
    QCOMPARE(tree.FirstRow(loaded.node(QStringLiteral("J2a"))), loaded.rowOf(QStringLiteral("STAR1")));
    // No node keeps a mark in its name: none holds a bracket except the trunk root, and none ends
    // in "~" or "*".
    for (int node = 0; node < tree.NodeCount(); ++node) {
        QVERIFY2(!tree.Name(node).contains(u'(') || tree.Name(node) == kRoot, qPrintable(tree.Name(node)));
        QVERIFY2(!tree.Name(node).endsWith(u'~') && !tree.Name(node).endsWith(u'*'), qPrintable(tree.Name(node)));
    }
}

void TestIndexTree::holdsRowsAndChildrenForAView()
{
    const LoadedTree loaded(TrunkKind::Own);
    const IndexTree &tree = *loaded.tree;

    QStringList children;
    // P1's children come out as Q and then R.
    for (const int child : tree.Children(loaded.node(QStringLiteral("P1"))))
        children << tree.Name(child);
    QCOMPARE(children, (QStringList{"Q", "R"}));
    QStringList rootChildren;
    // The root's children are A0-T and A00 from the trunk and "Removed from R", placed by its
    // name.
    for (const int child : tree.Children(IndexTree::kRoot))
        rootChildren << tree.Name(child);
    QCOMPARE(rootChildren, (QStringList{"A0-T", "A00", "Removed from R"}));

    const int r1b1a2 = loaded.node(QStringLiteral("R1b1a2"));
    // R1b1a2's own row M269 comes first, followed by the rows of the nodes below it.
    QCOMPARE(loaded.snps(tree.RowsAtOrBelow(r1b1a2)), (QStringList{"M269", "P312", "DF13", "PRIV1", "U106"}));
    QCOMPARE(tree.RowsAtOrBelow(loaded.node(QStringLiteral("P"))).size(), 12);
    // The root covers every data row, which is all rows but the header, since each fixture row has
    // a haplogroup.
    QCOMPARE(tree.RowsAtOrBelow(IndexTree::kRoot).size(), loaded.grid.RowCount() - 1);
    // P is a trunk node with no rows of its own, and FirstRow answers 0, the header's index, for
    // it.
    QVERIFY(tree.RowsAt(loaded.node(QStringLiteral("P"))).empty());
    QCOMPARE(tree.FirstRow(loaded.node(QStringLiteral("P"))), 0);
    QCOMPARE(tree.FirstRow(loaded.node(QStringLiteral("P1"))), loaded.rowOf(QStringLiteral("M45")));
    // A level that is only skipped gets no node.
    QCOMPARE(tree.NodeOfHaplogroup(u"R1b1a2a1a2c"), IndexTree::kNoNode);
}

void TestIndexTree::placesRowsWithoutHaplogroup()
{
    // Row 2's haplogroup is only a blank, so it gets no node and is left out of the root's rows.
    // Row 3's trailing blank is trimmed and does not count as an annotation. The nodes are Root, R
    // and R1.
    SnpGrid grid;
    grid.SetRowCount(4);
    grid.SetCells(SnpColumn::Snp, 1, u"M207");
    grid.SetCells(SnpColumn::Haplogroup, 1, u"R");
    grid.SetCells(SnpColumn::Snp, 2, u"X1");
    grid.SetCells(SnpColumn::Haplogroup, 2, u" ");
    grid.SetCells(SnpColumn::Snp, 3, u"M173");
    grid.SetCells(SnpColumn::Haplogroup, 3, u"R1 ");

    // A default TrunkReading holds no trunk, so the tree follows names alone.
    const IndexTree tree(grid, TrunkReading());

    QCOMPARE(tree.NodeCount(), 3);
    QCOMPARE(tree.Name(IndexTree::kRoot), QStringLiteral("Root"));
    QCOMPARE(tree.NodeOfRow(2), IndexTree::kNoNode);
    QCOMPARE(tree.Name(tree.NodeOfRow(3)), QStringLiteral("R1"));
    QVERIFY(!tree.RowIsAnnotated(3));
    QCOMPARE(tree.RowsAtOrBelow(IndexTree::kRoot).size(), 2);
}

void TestIndexTree::readsLargeIndexesInPartsAlike()
{
    // Enough rows to be read in parts on a machine of several cores; the later rows bring
    // haplogroups that the first ones lack, and meet the first ones' in another order.
    const QStringList early{"R1b", "R1b1a2", "R1b (Notes)", "J2a"};
    const QStringList late{"J2a", "R1b1a2a1a2c", "E1b1~", "R1b"};
    const int rows = 300000;
    SnpGrid grid;
    grid.SetRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        // Row r takes entry r % 4 of its half's list.
        const QStringList &haplogroups = row <= rows / 2 ? early : late;
        grid.SetCells(SnpColumn::Snp, row, QString::number(row));
        grid.SetCells(SnpColumn::Haplogroup, row, haplogroups[row % haplogroups.size()]);
    }

    const IndexTree tree(grid, TrunkReading());

    // Root, R1b, R1b1a2, J2a, R1b1a2a1a2c and E1b1 make six nodes; prefixes such as R, R1 and J2
    // have no rows of their own.
    QCOMPARE(tree.NodeCount(), 6);
    for (int row = 1; row <= rows; ++row) {
        const QStringView haplogroup = grid.CellView(SnpColumn::Haplogroup, row);
        // Each row must sit under its haplogroup with any annotation dropped, and be flagged as
        // annotated exactly for the "R1b (Notes)" and "E1b1~" rows.
        if (tree.Name(tree.NodeOfRow(row)) != AnnotationBase(haplogroup)
            || tree.RowIsAnnotated(row) != (haplogroup == u"R1b (Notes)" || haplogroup == u"E1b1~"))
            QFAIL(qPrintable(QStringLiteral("row %1 (%2) is placed under %3").arg(row).arg(haplogroup).arg(
                tree.Name(tree.NodeOfRow(row)))));
    }
    const int r1b = tree.NodeOfHaplogroup(u"R1b");
    // In the first half, rows with r % 4 of 0 or 2 are R1b, 75000 rows; in the second half, rows
    // with r % 4 of 3 are, 37500 rows. That makes 112500 in all, annotated rows included.
    QCOMPARE(tree.RowsAt(r1b).size(), rows / 4 + rows / 8);
    QCOMPARE(tree.RowsAtOrBelow(IndexTree::kRoot).size(), rows);
    // Row 1 is R1b1a2, row 2 the annotated "R1b (Notes)", row 3 J2a and row 4 plain R1b, so the
    // first row passes over the annotated one.
    QCOMPARE(tree.FirstRow(r1b), 4);
    // E1b1 has only annotated rows, those with r % 4 of 2; row 150001 is R1b1a2a1a2c and row
    // 150002 is the first "E1b1~", which FirstRow returns.
    QCOMPARE(tree.FirstRow(tree.NodeOfHaplogroup(u"E1b1")), rows / 2 + 2);
    const IndexTree::Span subtree = tree.RowsAtOrBelow(r1b);
    // Rows from both halves are held in ascending order, although the halves can be read in
    // separate parts.
    QVERIFY(std::is_sorted(tree.RowsAt(r1b).begin(), tree.RowsAt(r1b).end()));
    // R1b's subtree holds its own rows and those of R1b1a2 and R1b1a2a1a2c, and none of J2a or
    // E1b1.
    QCOMPARE(subtree.size(), tree.RowsAt(r1b).size() + tree.RowsAt(tree.NodeOfHaplogroup(u"R1b1a2")).size()
                                 + tree.RowsAt(tree.NodeOfHaplogroup(u"R1b1a2a1a2c")).size());
}

void TestIndexTree::bundledIndexReachesTheRootThroughTheTrunk()
{
    LoadedIndex index;
    index.Load(QStringLiteral(KELV_BUNDLED_INDEX), false, english());
    const SnpGrid &grid = index.Grid();
    std::atomic<bool> announced = false;
    // BuildTree is given a callback; the flag shows it ran by the time the tree is present.
    index.BuildTree(QStringLiteral(KELV_BUNDLED_INDEX), [&announced] { announced = true; });
    QVERIFY(index.Tree());
    QVERIFY(announced);
    const IndexTree &tree = *index.Tree();

    QCOMPARE(tree.TrunkNote(), QStringLiteral("Tree trunk of ISOGG's tree of 2015 (bundled)."));
    QCOMPARE(tree.RowsAtOrBelow(IndexTree::kRoot).size(), grid.RowCount() - 1);
    // Every lettered haplogroup hangs from the trunk, none from the root.
    for (const QChar letter : QStringLiteral("BCDEFGHIJKLMNOPQRST")) {
        const int node = tree.NodeOfHaplogroup(QString(letter));
        QVERIFY(node != IndexTree::kNoNode);
        // Each lettered haplogroup takes its parent from the trunk.
        QVERIFY(tree.ParentFromTrunk(node));
        QVERIFY(tree.Parent(node) != IndexTree::kRoot);
    }
    QStringList path;
    for (const int node : tree.PathFromRoot(tree.NodeOfHaplogroup(u"R1b1a2")))
        path << tree.Name(node);
    // In the bundled index, R1b1 and R1b1a lie on the path to R1b1a2 as nodes, unlike in the
    // fixture.
    QCOMPARE(path.join(u'>'), QStringLiteral("Root (Y-Adam)>A0-T>A1>A1b>BT>CT>CF>F>GHIJK>HIJK>IJK>K>K2>K2b>P>P1>R>R1>"
                                             "R1b>R1b1>R1b1a>R1b1a2"));
}

// A tree answers for the rows it was built from: any change drops it, and a new build
// answers for the rows as they are then.
void TestIndexTree::aChangeDropsTheTree()
{
    LoadedTree loaded(TrunkKind::Own);
    const int row = loaded.rowOf(QStringLiteral("M269"));

    // Writing through the grid reference changes the loaded index, which drops its tree.
    loaded.grid.SetCells(SnpColumn::Haplogroup, row, QStringLiteral("Q9z"));

    QVERIFY(!loaded.loaded.Tree());
    // Building again reads the trunk beside the same index file.
    loaded.loaded.BuildTree(loaded.folder.filePath(QStringLiteral("tree-index.csv")));
    const IndexTree *tree = loaded.loaded.Tree();
    QVERIFY(tree);
    // The rebuilt tree places the edited row under its new haplogroup.
    QCOMPARE(tree->Name(tree->NodeOfRow(row)), QStringLiteral("Q9z"));
}

QTEST_GUILESS_MAIN(TestIndexTree)
#include "test_indextree.moc"
