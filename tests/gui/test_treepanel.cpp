// View | Haplogroup Tree in the real main window: the panel hidden by default and remembered
// across a restart, the tree following a lookup, a node looked up by Enter or a double-click,
// the keyboard route to the panel, and a new load that rebuilds the tree.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"

#include "core/lookup/IndexTree.h"
#include "gui/ui/ColumnWidths.h"
#include "gui/ui/HaplogroupTreeModel.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/HaplogroupTreeView.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

constexpr char kViewTree[] = "MMViewTree";
constexpr int kPanelWidth = 240;

enum class LookUpBy { Enter, DoubleClick };

HaplogroupTreePanel *panelOf(const DrivenWindow &shown)
{
    return shown.window->treePanel();
}

// Runs the event loop until the window has taken the tree of the index it loaded last.
void waitForTree(const DrivenWindow &shown)
{
    QTRY_VERIFY(panelOf(shown)->model());
}

QLabel *pathLine(const DrivenWindow &shown)
{
    return panelOf(shown)->pathLine();
}

QString currentNodeName(const DrivenWindow &shown)
{
    const HaplogroupTreeModel *model = panelOf(shown)->model();
    const int node = model->nodeOf(panelOf(shown)->view()->currentIndex());
    return node == IndexTree::kNoNode ? QString() : model->tree().Name(node);
}

// A fresh window in the same home, as after the program is started again.
void restart(DrivenWindow &shown)
{
    shown.window.reset();
    shown.window = std::make_unique<MainWindow>();
    waitForStartUp(*shown.window);
    shown.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
}

} // namespace

Q_DECLARE_METATYPE(LookUpBy)

class TestTreePanel : public QObject
{
    Q_OBJECT

private slots:
    void hiddenByDefault();
    void shownStateRememberedAcrossRestart();
    void selectionFollowsLookup_data();
    void selectionFollowsLookup();
    void nodeLookedUp_data();
    void nodeLookedUp();
    void keyboardReachesPathLineAndTree();
    void newLoadRebuildsTheTree();
};

void TestTreePanel::hiddenByDefault()
{
    DrivenWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QStringList menus;
    for (const QAction *menu : shown.window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    QAction *viewTree = shown.action(kViewTree);
    QCOMPARE(viewTree->text(), QStringLiteral("Haplogroup &Tree"));
    QVERIFY(viewTree->isCheckable());
    QVERIFY(!viewTree->isChecked());
    QVERIFY(panelOf(shown)->isHidden());
    QCOMPARE(shown.control(Controls::loGrid)->geometry(), QRect(0, 124, 640, 438));
    QVERIFY(!readBytes(shown.home.iniPath()).contains("[View]"));
    // Nothing shows the tree, so none is built: the window holds no more than without the panel.
    QVERIFY(!shown.window->loadedIndex().TreeBuildStarted());
}

void TestTreePanel::shownStateRememberedAcrossRestart()
{
    DrivenWindow shown;
    const QByteArray stated = readBytes(shown.home.iniPath());

    shown.action(kViewTree)->trigger();
    QVERIFY(panelOf(shown)->isVisible());
    // The grid area gives the panel its width, and the columns follow it at once.
    QCOMPARE(shown.control(Controls::loGrid)->width(), 640 - kPanelWidth);
    QCOMPARE(shown.tmsGrid()->colWidth(1), SnpColumnWidths(640 - kPanelWidth)[1]);
    const QByteArray written = readBytes(shown.home.iniPath());
    QVERIFY2(written.startsWith(stated), written.constData());
    QCOMPARE(written.mid(stated.size()).trimmed(), QByteArray("[View]\nHaplogroupTree=1"));

    restart(shown);
    QVERIFY(shown.action(kViewTree)->isChecked());
    QVERIFY(panelOf(shown)->isVisible());
    QCOMPARE(shown.control(Controls::loGrid)->width(), 640 - kPanelWidth);

    shown.action(kViewTree)->trigger();
    QVERIFY(panelOf(shown)->isHidden());
    QCOMPARE(shown.control(Controls::loGrid)->geometry(), QRect(0, 124, 640, 438));
    QCOMPARE(shown.tmsGrid()->colWidth(1), SnpColumnWidths(640)[1]);
    restart(shown);
    QVERIFY(!shown.action(kViewTree)->isChecked());
    QVERIFY(panelOf(shown)->isHidden());
    QVERIFY(readBytes(shown.home.iniPath()).endsWith("[View]\nHaplogroupTree=0\n"));
}

void TestTreePanel::selectionFollowsLookup_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("haplogroup");

    QTest::newRow("M269, panel shown") << "M269" << true << "R1b1a2";
    QTest::newRow("L21, panel shown") << "l21" << true << "R1b1a2a1a2c";
    QTest::newRow("U106, panel shown after the lookup") << "U106" << false << "R1b1a2a1a1";
    QTest::newRow("M170, panel shown after the lookup") << "M170" << false << "I";
}

void TestTreePanel::selectionFollowsLookup()
{
    QFETCH(QString, entry);
    QFETCH(bool, shownBefore);
    QFETCH(QString, haplogroup);

    DrivenWindow shown;
    if (shownBefore)
        shown.action(kViewTree)->trigger();
    shown.lookUp(entry);
    if (!shownBefore)
        shown.action(kViewTree)->trigger();
    waitForTree(shown);

    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: ") + haplogroup);
    QCOMPARE(currentNodeName(shown), haplogroup);
    QVERIFY(panelOf(shown)->view()->selectionModel()->isSelected(panelOf(shown)->view()->currentIndex()));
    // The lookup keeps its focus on the list, as without the panel.
    QCOMPARE(QApplication::focusWidget(), shown.tmsGrid());
    QVERIFY(pathLine(shown)->isVisible());
    QVERIFY(pathLine(shown)->text().contains(QStringLiteral(">%1</a>").arg(haplogroup)));

    shown.button(Controls::bReset)->click();
    QVERIFY(pathLine(shown)->isHidden());
    QCOMPARE(pathLine(shown)->text(), QString());
}

void TestTreePanel::nodeLookedUp_data()
{
    QTest::addColumn<LookUpBy>("by");
    QTest::newRow("Enter") << LookUpBy::Enter;
    QTest::newRow("double-click") << LookUpBy::DoubleClick;
}

void TestTreePanel::nodeLookedUp()
{
    QFETCH(LookUpBy, by);

    DrivenWindow shown;
    shown.action(kViewTree)->trigger();
    waitForTree(shown);
    HaplogroupTreeView *view = panelOf(shown)->view();
    const HaplogroupTreeModel *model = panelOf(shown)->model();
    const int node = model->tree().NodeOfHaplogroup(u"R1b1a2a1a2");
    panelOf(shown)->selectNode(node);
    const QModelIndex index = model->indexOfNode(node);
    view->setFocus();
    const QString snp = model->firstSnp(node);
    QVERIFY(!snp.isEmpty());

    const WindowKeyLog keys(shown.window.get());
    if (by == LookUpBy::Enter) {
        shown.press(Qt::Key_Return);
    } else {
        // On the node's text, which the panel scrolled into view.
        const QRect item = view->visualRect(index);
        const QPoint at(item.left() + 8, item.center().y());
        QVERIFY(view->viewport()->rect().contains(at));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }

    QCOMPARE(shown.edSNP()->text(), snp);
    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2a1a2"));
    QCOMPARE(gridInFrontName(*shown.window), QString(Controls::tmsGrid));
    QVERIFY(shown.outputsEnabled());
    QCOMPARE(currentNodeName(shown), QStringLiteral("R1b1a2a1a2"));
    // Enter is the tree's: it never reaches the window as a lookup of its own.
    QCOMPARE(keys.count(Qt::Key_Return), 0);
    QVERIFY(shown.dialogs.script.shown.empty());
}

// From the result list Tab goes to the path line, then through each of its levels, and on to
// the tree, where the arrow keys move as in any tree view; Enter on a level selects it.
void TestTreePanel::keyboardReachesPathLineAndTree()
{
    DrivenWindow shown;
    shown.action(kViewTree)->trigger();
    waitForTree(shown);
    shown.lookUp(QStringLiteral("M269"));
    QCOMPARE(QApplication::focusWidget(), shown.tmsGrid());

    shown.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pathLine(shown));
    shown.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pathLine(shown));
    shown.press(Qt::Key_Return);
    QCOMPARE(currentNodeName(shown), panelOf(shown)->model()->tree().Name(IndexTree::kRoot));
    QCOMPARE(shown.edSNP()->text(), QStringLiteral("M269"));

    HaplogroupTreeView *view = panelOf(shown)->view();
    for (int tab = 0; tab < 100 && QApplication::focusWidget() == pathLine(shown); ++tab)
        shown.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);

    const QModelIndex root = view->currentIndex();
    shown.press(Qt::Key_Left);
    QVERIFY(!view->isExpanded(root));
    shown.press(Qt::Key_Right);
    QVERIFY(view->isExpanded(root));
    shown.press(Qt::Key_Down);
    const HaplogroupTreeModel *model = panelOf(shown)->model();
    QCOMPARE(model->tree().Parent(model->nodeOf(view->currentIndex())), int(IndexTree::kRoot));
}

void TestTreePanel::newLoadRebuildsTheTree()
{
    DrivenWindow shown;
    shown.action(kViewTree)->trigger();
    waitForTree(shown);
    const HaplogroupTreeModel *before = panelOf(shown)->model();
    QCOMPARE(before->tree().TrunkNote(), QStringLiteral("Tree trunk of ISOGG's tree of 2015 (bundled)."));
    shown.lookUp(QStringLiteral("M269"));

    const QString folder = shown.home.path(QStringLiteral("Documents/tree"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv"), folder + QStringLiteral("/tree-index.csv")));
    writeFile(folder + QStringLiteral("/tree-index.trunk.tsv"), "not a trunk\n");
    shown.dialogs.script.openFileAnswers = {folder + QStringLiteral("/tree-index.csv")};
    trigger(*shown.window, Controls::MMFileOpen);

    QVERIFY(pathLine(shown)->isHidden());
    QTRY_VERIFY(panelOf(shown)->model() && panelOf(shown)->model()->tree().FollowsNamesAlone());
    QVERIFY(shown.control<QLabel>("lblTreeNote")->isVisible());
    QCOMPARE(panelOf(shown)->model()->tree().Name(IndexTree::kRoot), QStringLiteral("Root"));
    QCOMPARE(panelOf(shown)->view()->currentIndex(), QModelIndex());
}

QTEST_MAIN(TestTreePanel)
#include "test_treepanel.moc"
