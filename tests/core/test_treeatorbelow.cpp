// The tree's reading of "at or below" that the comparison window's filter follows, set beside
// the text rule on a small index whose tree stands on a trunk: the two part where the trunk
// places a haplogroup away from its name (R under P1), where a name only looks like a level
// (R1b1a20 beside R1b1a2), and where a text merely begins alike ("Removed from R").
#include "core/lookup/DownstreamList.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/TreeAtOrBelow.h"
#include "support/TreeFixture.h"

#include <QtTest>

class TestTreeAtOrBelow : public QObject
{
    Q_OBJECT

private slots:
    void atOrBelow_data();
    void atOrBelow();
    void placesHaplogroupsTheTreeLacks_data();
    void placesHaplogroupsTheTreeLacks();
    void withoutTreeByText();
};

void TestTreeAtOrBelow::atOrBelow_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<bool>("byTree");
    QTest::addColumn<bool>("byText");

    // The trunk: R stands under P1, and P under K2b, which no line of the trunk lists.
    QTest::newRow("P1 holds R1b") << "P1" << "R1b" << true << false;
    QTest::newRow("P1 holds Q") << "P1" << "Q" << true << false;
    QTest::newRow("K2b holds P") << "K2b" << "P" << true << false;
    QTest::newRow("K2b holds R1b1a2a1a2c1") << "K2b" << "R1b1a2a1a2c1" << true << false;
    QTest::newRow("IJ holds J2a*") << "IJ" << "J2a*" << true << false;
    QTest::newRow("J does not hold K") << "J" << "K" << false << false;
    // Annotated haplogroups belong to the haplogroup they annotate, as filter and as row.
    QTest::newRow("R1b holds R1b (Investigation)") << "R1b" << "R1b (Investigation)" << true << true;
    QTest::newRow("R1 holds R1b~") << "R1" << "R1b~" << true << true;
    QTest::newRow("the filter R1b (Investigation) is R1b") << "R1b (Investigation)" << "R1b1a2" << true << false;
    // A text that only begins alike.
    QTest::newRow("R does not hold Removed from R") << "R" << "Removed from R" << false << true;
    QTest::newRow("R1b1a2 does not hold R1b1a20") << "R1b1a2" << "R1b1a20" << false << true;
    QTest::newRow("the root holds a name no level places") << "Root (Y-Adam)" << "X9" << true << false;
    // A filter that names no node of the tree falls back to the text.
    QTest::newRow("no node R1b1a2a1: by text") << "R1b1a2a1" << "R1b1a2a10" << true << true;
    QTest::newRow("no node P10: by text") << "P10" << "R1b" << false << false;
}

void TestTreeAtOrBelow::atOrBelow()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(bool, byTree);
    QFETCH(bool, byText);

    const TreeFixture fixture;
    QCOMPARE(AtOrBelowInTree(fixture.tree, lower, upper), byTree);
    QCOMPARE(BeginsWithHaplogroup(lower, upper), byText);
}

void TestTreeAtOrBelow::placesHaplogroupsTheTreeLacks_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QString>("place");

    QTest::newRow("its own node") << "R1b1a2" << "R1b1a2";
    QTest::newRow("its own node, blanks around") << " R1b1a2 " << "R1b1a2";
    QTest::newRow("an annotated one at the node it annotates") << "R1b1a2a1a2c1 (Private)" << "R1b1a2a1a2c1";
    // Named only by another version of the index: the nearest level that is a node.
    QTest::newRow("a new subclade below a node") << "R1b1a2a1a2c1a5" << "R1b1a2a1a2c1";
    QTest::newRow("levels the tree skips") << "R1b1a2a1a2d" << "R1b1a2a1a2";
    QTest::newRow("an annotated one the tree lacks") << "R1b1c (Investigation)" << "R1b";
    QTest::newRow("no level is a node: the root") << "X9" << "Root (Y-Adam)";
}

void TestTreeAtOrBelow::placesHaplogroupsTheTreeLacks()
{
    QFETCH(QString, haplogroup);
    QFETCH(QString, place);

    const TreeFixture fixture;
    QCOMPARE(fixture.tree->Name(PlaceInTree(*fixture.tree, haplogroup)), place);
}

void TestTreeAtOrBelow::withoutTreeByText()
{
    QVERIFY(!AtOrBelowInTree(nullptr, u"R1b", u"P1"));
    QVERIFY(AtOrBelowInTree(nullptr, u"R1b1a20", u"R1b1a2"));
    QVERIFY(AtOrBelowInTree(nullptr, u"R1b1a2", u"R1b1a2"));
}

QTEST_GUILESS_MAIN(TestTreeAtOrBelow)
#include "test_treeatorbelow.moc"
