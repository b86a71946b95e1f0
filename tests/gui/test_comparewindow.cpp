// File | Compare With: the changes from another index file to the loaded one, their counts,
// the haplogroup filter (by the loaded index's tree) and its default, Copy, sorting by a
// column, and a file that cannot be loaded.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"

#include "gui/ui/ChangeListModel.h"
#include "gui/ui/CompareWindow.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

using Kind = ShownDialog::Kind;

const QString kLoadedIndex = QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv");
const QString kOlderIndex = QStringLiteral(KELV_TEST_DATA_DIR "/compare-older-index.csv");
const QString kTreeIndex = QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv");

// Every change from the older index to the loaded one, in the comparison's order.
const QStringList kAllChanges{
    "Added Z290 >R1b1a2a1a2c1",
    "Removed M173 R1>",
    "Removed P25 R1b1a2a>",
    "Removed U106 R1b1a2a1a1>",
    "Moved L21 R1b1a2a1a2>R1b1a2a1a2c",
    "Moved SNP-A1 R1b>R1b1",
};

// The main window on the small index, and the comparison window once File | Compare With has
// compared the file and the list is filled.
struct Comparison : DrivenWindow
{
    explicit Comparison(const QString &loadedIndex = kLoadedIndex) : DrivenWindow(loadedIndex) {}

    CompareWindow *compareWith(const QString &path)
    {
        dialogs.script.openFileAnswers = {path};
        trigger(*window, Controls::MMFileCompare);
        auto *compare = control<CompareWindow>(Controls::TCompareForm);
        if (!compare)
            return nullptr;
        if (!tester)
            tester = std::make_unique<QAbstractItemModelTester>(compare->model(),
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (!QTest::qWaitFor([compare] { return !compare->isComparing(); }))
            return nullptr;
        return compare;
    }

    template<typename T>
    T *in(CompareWindow *compare, const char *name) const
    {
        return compare->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The rows the list shows, as "Change SNP old>new".
QStringList shownRows(CompareWindow *compare)
{
    const QAbstractItemModel *model = compare->findChild<QTableView *>(Controls::tmsChanges)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << QStringLiteral("%1 %2 %3>%4").arg(model->index(row, 0).data().toString(),
                                                   model->index(row, 1).data().toString(),
                                                   model->index(row, 2).data().toString(),
                                                   model->index(row, 3).data().toString());
    }
    return rows;
}

QStringList snpsShown(CompareWindow *compare)
{
    QStringList snps;
    for (const QString &row : shownRows(compare))
        snps << row.section(u' ', 1, 1);
    return snps;
}

QString countsText(CompareWindow *compare)
{
    return compare->findChild<QLabel *>(Controls::lblChangeCounts)->text();
}

void clickTitle(QTableView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void countsAndChanges();
    void filterByHaplogroup_data();
    void filterByHaplogroup();
    void filterFollowsTheTree_data();
    void filterFollowsTheTree();
    void filterAfterTheIndexChanges();
    void filterStartsFromLastLookup();
    void copyShownRows();
    void sortByColumn();
    void unloadableFile();
    void mainWindowClosedWhileComparing();
};

void TestCompareWindow::countsAndChanges()
{
    Comparison shown;
    CompareWindow *compare = shown.compareWith(kOlderIndex);
    QVERIFY(compare);
    QVERIFY(compare->isVisible());
    // The file dialog starts in the index's folder.
    QCOMPARE(shown.dialogs.shown(Kind::OpenFile), QStringList{shown.home.downloads() + u'|'});
    QCOMPARE(shown.dialogs.shown(Kind::Error), QStringList());
    QCOMPARE(shown.in<QLabel>(compare, Controls::lblCompareFiles)->text(),
             QStringLiteral("Changes from compare-older-index.csv to the loaded index"));
    QCOMPARE(countsText(compare), QStringLiteral("Added: 1    Removed: 3    Moved: 2"));
    QCOMPARE(shown.in<QLineEdit>(compare, Controls::edHaplogroup)->text(), QString());
    QCOMPARE(shownRows(compare), kAllChanges);
    // The main window took no part while the comparison read its index, and is back.
    QVERIFY(shown.window->menuBar()->isEnabled());
    QVERIFY(shown.window->centralWidget()->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The same file again gives the same list, not a second one behind it.
    QCOMPARE(shown.compareWith(kOlderIndex), compare);
    QCOMPARE(shownRows(compare), kAllChanges);
}

void TestCompareWindow::filterByHaplogroup_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QStringList>("snps");
    QTest::addColumn<QString>("counts");

    // A SNP that moved into or out of the haplogroup counts as under it.
    QTest::newRow("R1b1a2") << QStringLiteral("R1b1a2") << QStringList{"Z290", "P25", "U106", "L21"}
                            << QStringLiteral("Added: 1    Removed: 2    Moved: 1");
    QTest::newRow("R1b1") << QStringLiteral("R1b1") << QStringList{"Z290", "P25", "U106", "L21", "SNP-A1"}
                          << QStringLiteral("Added: 1    Removed: 2    Moved: 2");
    QTest::newRow("a leaf") << QStringLiteral("R1b1a2a1a2c1") << QStringList{"Z290"}
                            << QStringLiteral("Added: 1    Removed: 0    Moved: 0");
    QTest::newRow("spaces around") << QStringLiteral(" R1 ") << QStringList{"Z290", "M173", "P25", "U106", "L21", "SNP-A1"}
                                   << QStringLiteral("Added: 1    Removed: 3    Moved: 2");
    QTest::newRow("nothing under it") << QStringLiteral("Q") << QStringList()
                                      << QStringLiteral("Added: 0    Removed: 0    Moved: 0");
}

void TestCompareWindow::filterByHaplogroup()
{
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, snps);
    QFETCH(QString, counts);

    Comparison shown;
    CompareWindow *compare = shown.compareWith(kOlderIndex);
    QVERIFY(compare);
    auto *filter = shown.in<QLineEdit>(compare, Controls::edHaplogroup);
    filter->setFocus();
    QTest::keyClicks(filter, haplogroup);
    QCOMPARE(snpsShown(compare), snps);
    QCOMPARE(countsText(compare), counts);

    filter->clear();
    QCOMPARE(shownRows(compare), kAllChanges);
    QCOMPARE(countsText(compare), QStringLiteral("Added: 1    Removed: 3    Moved: 2"));
}

void TestCompareWindow::filterFollowsTheTree_data()
{
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<QStringList>("snps");

    // The trunk puts Q and R under P1, and P under K2b; SNP-A1 (R1b1), L21 (R1b1a2a1a2c) and
    // Z290, which only the other index names, stand under the nearest haplogroup the tree holds.
    QTest::newRow("P1") << QStringLiteral("P1")
                        << QStringList{"DF13", "INV1", "M173", "M207", "M242", "M343", "M45", "P312", "PRIV1",
                                       "TIL1", "U106", "L21", "SNP-A1", "Z290"};
    QTest::newRow("K2b") << QStringLiteral("K2b")
                         << QStringList{"DF13", "INV1", "M173", "M207", "M242", "M343", "M45", "P312", "P331",
                                        "PRIV1", "TIL1", "U106", "L21", "SNP-A1", "Z290"};
    // "Removed from R" only begins like R.
    QTest::newRow("R") << QStringLiteral("R")
                       << QStringList{"DF13", "INV1", "M173", "M207", "M343", "P312", "PRIV1", "TIL1", "U106", "L21",
                                      "SNP-A1", "Z290"};
    // A haplogroup that is no node of the tree narrows by text.
    QTest::newRow("no node: by text") << QStringLiteral("R1b1a2a1")
                                      << QStringList{"DF13", "P312", "PRIV1", "U106", "L21", "Z290"};
}

// On an index whose tree stands on the trunk, the filter follows the tree, not the text.
void TestCompareWindow::filterFollowsTheTree()
{
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, snps);

    Comparison shown(kTreeIndex);
    CompareWindow *compare = shown.compareWith(kLoadedIndex);
    QVERIFY(compare);
    QTest::keyClicks(shown.in<QLineEdit>(compare, Controls::edHaplogroup), haplogroup);
    QCOMPARE(snpsShown(compare), snps);
}

// A list shown before File | Open loads another index is narrowed by the tree of that index.
void TestCompareWindow::filterAfterTheIndexChanges()
{
    Comparison shown(kTreeIndex);
    CompareWindow *compare = shown.compareWith(kLoadedIndex);
    QVERIFY(compare);
    shown.dialogs.script.openFileAnswers = {kLoadedIndex};
    trigger(*shown.window, Controls::MMFileOpen);
    QCOMPARE(statusText(*shown.window), QStringLiteral("small-index.csv:       4 entries"));

    QTest::keyClicks(shown.in<QLineEdit>(compare, Controls::edHaplogroup), QStringLiteral("P1"));
    QCOMPARE(snpsShown(compare), (QStringList{"DF13", "INV1", "M173", "M207", "M242", "M343", "M45", "P312", "PRIV1",
                                              "TIL1", "U106", "L21", "SNP-A1", "Z290"}));
}

void TestCompareWindow::filterStartsFromLastLookup()
{
    Comparison shown;
    shown.lookUp(QStringLiteral("M269"));
    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2"));
    // A reset clears the details, but the SNP looked up last is still M269.
    shown.window->findChild<QAction *>(Controls::MMEditReset)->trigger();
    CompareWindow *compare = shown.compareWith(kOlderIndex);
    QVERIFY(compare);
    QCOMPARE(shown.in<QLineEdit>(compare, Controls::edHaplogroup)->text(), QStringLiteral("R1b1a2"));
    QCOMPARE(snpsShown(compare), (QStringList{"Z290", "P25", "U106", "L21"}));
    QCOMPARE(countsText(compare), QStringLiteral("Added: 1    Removed: 2    Moved: 1"));

    // Back in the main window, another lookup, and the next comparison starts from it.
    QApplication::setActiveWindow(shown.window.get());
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    shown.lookUp(QStringLiteral("L21"));
    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2a1a2c"));
    QVERIFY(shown.compareWith(kOlderIndex));
    QCOMPARE(shown.in<QLineEdit>(compare, Controls::edHaplogroup)->text(), QStringLiteral("R1b1a2a1a2c"));
    QCOMPARE(snpsShown(compare), (QStringList{"Z290", "L21"}));
}

void TestCompareWindow::copyShownRows()
{
    Comparison shown;
    CompareWindow *compare = shown.compareWith(kOlderIndex);
    QVERIFY(compare);
    QApplication::clipboard()->clear();
    QTest::keyClicks(shown.in<QLineEdit>(compare, Controls::edHaplogroup), QStringLiteral("R1b1a2"));
    QTest::mouseClick(shown.in<QPushButton>(compare, Controls::bCopy), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Change\tSNP\tOld haplogroup\tNew haplogroup\r\n"
                            "Added\tZ290\t\tR1b1a2a1a2c1\r\n"
                            "Removed\tP25\tR1b1a2a\t\r\n"
                            "Removed\tU106\tR1b1a2a1a1\t\r\n"
                            "Moved\tL21\tR1b1a2a1a2\tR1b1a2a1a2c\r\n"));

    // With nothing shown, only the titles.
    QTest::keyClicks(shown.in<QLineEdit>(compare, Controls::edHaplogroup), QStringLiteral("x"));
    QTest::mouseClick(shown.in<QPushButton>(compare, Controls::bCopy), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Change\tSNP\tOld haplogroup\tNew haplogroup\r\n"));
}

void TestCompareWindow::sortByColumn()
{
    Comparison shown;
    CompareWindow *compare = shown.compareWith(kOlderIndex);
    QVERIFY(compare);
    auto *view = shown.in<QTableView>(compare, Controls::tmsChanges);

    clickTitle(view, 1);
    QCOMPARE(snpsShown(compare), (QStringList{"L21", "M173", "P25", "SNP-A1", "U106", "Z290"}));
    clickTitle(view, 1);
    QCOMPARE(snpsShown(compare), (QStringList{"Z290", "U106", "SNP-A1", "P25", "M173", "L21"}));
    // An empty old haplogroup sorts first; the filter keeps the order.
    clickTitle(view, 2);
    QCOMPARE(snpsShown(compare), (QStringList{"Z290", "M173", "SNP-A1", "P25", "U106", "L21"}));
    QTest::keyClicks(shown.in<QLineEdit>(compare, Controls::edHaplogroup), QStringLiteral("R1b1a2"));
    QCOMPARE(snpsShown(compare), (QStringList{"Z290", "P25", "U106", "L21"}));
    // The kinds sort in the order added, removed, moved; the comparison's order within each.
    clickTitle(view, 0);
    clickTitle(view, 0);
    QCOMPARE(shown.in<QTableView>(compare, Controls::tmsChanges)->horizontalHeader()->sortIndicatorOrder(),
             Qt::DescendingOrder);
    QCOMPARE(snpsShown(compare), (QStringList{"L21", "P25", "U106", "Z290"}));
    // A new comparison keeps the column the user chose.
    QVERIFY(shown.compareWith(kOlderIndex));
    QCOMPARE(snpsShown(compare), (QStringList{"L21", "SNP-A1", "M173", "P25", "U106", "Z290"}));
}

void TestCompareWindow::unloadableFile()
{
    Comparison shown;
    QVERIFY(shown.compareWith(kOlderIndex));
    const QString empty = writeFile(shown.home.path(QStringLiteral("Documents/empty.csv")), QByteArray());
    CompareWindow *compare = shown.compareWith(empty);
    QVERIFY(compare);
    QCOMPARE(shown.dialogs.shown(Kind::Error), QStringList{QStringLiteral("File is empty.")});
    QCOMPARE(shownRows(compare), QStringList());
    QCOMPARE(countsText(compare), QString());
    QVERIFY(shown.window->menuBar()->isEnabled());
    QVERIFY(shown.window->centralWidget()->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The main window goes, and its index with it, while a comparison still reads that index.
void TestCompareWindow::mainWindowClosedWhileComparing()
{
    Comparison shown;
    shown.dialogs.script.openFileAnswers = {QStringLiteral(KELV_BUNDLED_INDEX)};
    trigger(*shown.window, Controls::MMFileCompare);
    auto *compare = shown.control<CompareWindow>(Controls::TCompareForm);
    QVERIFY(compare);
    QVERIFY(compare->isComparing());
    shown.window.reset();
}

QTEST_MAIN(TestCompareWindow)
#include "test_comparewindow.moc"
