// The lookup, the reset and the Copy command of the real main window.
#include "support/MainWindowDriver.h"

#include "core/text/ClipboardBlock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {

// Each slot builds its own DrivenWindow on an index file, types an entry through lookUp or fires a
// command, and then reads back the window's labels, grids, focus, clipboard and enabled outputs.
// Every _data slot feeds rows to its matching slot through QFETCH, so the columns must be added in
// the same order and with the same types as that slot fetches them. kFixture is a small test index
// holding the odd cases. kBundled is used where real SNPs such as M269 are needed.
const QString kFixture = QStringLiteral(KELV_TEST_DATA_DIR "/lookup-index.csv");
const QString kBundled = QStringLiteral(KELV_BUNDLED_INDEX);

} // namespace

// Qt Test runs each private slot as a test function and calls a slot named x_data first to supply
// the rows for x.
class TestLookup : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void details_data();
    void details();
    void shorterListReplacesLonger();
    void newListStartsAtItsTop();
    void emptyEntryDoesNothing();
    void reset_data();
    void reset();
    void copyPutsTheListOnTheClipboard();
};

void TestLookup::lookup_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("entry");
    // Empty when nothing is to be found; else the haplogroup of the row looked up.
    QTest::addColumn<QString>("haplogroup");
    // The haplogroup column of the result grid below its title row, in order; its size is also the
    // SNP count the window reports.
    QTest::addColumn<QStringList>("downstream");

    // Order is by raw code unit: R1b1a1 comes before R1b1a10 as its prefix, then '0' (0x30) < 'B'
    // (0x42) < 'a' (0x61) < '~' (0x7E).
    QTest::newRow("blanks and case of a-z ignored, list sorted by code unit")
        << kFixture << QStringLiteral("  r1 ") << QStringLiteral("R1b")
        << QStringList{"R1b",     "R1b1",    "R1b1a",   "R1b1a1", "R1b1a10",
                       "R1b1a1B", "R1b1a1a", "R1b1a1~", "R1b1a2", "R1b1b"};
    // Tabs count as blanks here and are trimmed, so the entry becomes J2.
    QTest::newRow("controls trimmed; J2a1 takes J2a10, J2a11b, not J2a, J2b, j2a1a")
        << kFixture << QStringLiteral("\tJ2\t") << QStringLiteral("J2a1")
        << QStringList{"J2a1", "J2a10", "J2a11b", "J2a1a"};
    QTest::newRow("a lower-case cell matches") << kFixture << QStringLiteral("LN1") << QStringLiteral("N1")
                                                << QStringList{"N1"};
    // Only a-z are folded, so É and é stay different characters and é7 finds nothing.
    QTest::newRow("É matches É") << kFixture << QStringLiteral("É7") << QStringLiteral("E7x") << QStringList{"E7x"};
    QTest::newRow("é does not match É") << kFixture << QStringLiteral("é7") << QString() << QStringList();
    // U+00A0 is not among the blanks trimmed, so the entry stays "J2" plus that character and
    // matches no cell.
    QTest::newRow("no-break space is not trimmed")
        << kFixture << QStringLiteral("J2\u00A0") << QString() << QStringList();
    QTest::newRow("duplicate name: the first row wins") << kFixture << QStringLiteral("dup") << QStringLiteral("K1")
                                                         << QStringList{"K1"};
    // Trimming leaves an empty entry, which here matches a row whose SNP cell is empty.
    QTest::newRow("only blanks find the first empty SNP cell")
        << kFixture << QStringLiteral("  ") << QStringLiteral("M5") << QStringList{"M5", "M5a"};
    QTest::newRow("only blanks, no empty SNP cell") << kBundled << QStringLiteral("  ") << QString() << QStringList();
    // The kept L1b row has an empty SNP cell, as copyPutsTheListOnTheClipboard shows.
    QTest::newRow("trailing empty SNP cells cut, inner one kept")
        << kFixture << QStringLiteral("L1") << QStringLiteral("L1") << QStringList{"L1", "L1a", "L1b"};
    QTest::newRow("unknown name") << kBundled << QStringLiteral("M99999") << QString() << QStringList();
}

void TestLookup::lookup()
{
    QFETCH(QString, index);
    QFETCH(QString, entry);
    QFETCH(QString, haplogroup);
    QFETCH(QStringList, downstream);

    // A fresh window for each row, so no list or focus from an earlier row carries over.
    DrivenWindow driven(index);
    // A first lookup, so that what the second one changes and keeps shows.
    driven.lookUp(driven.window->indexGrid().Cells(0, 1));
    QVERIFY(driven.outputsEnabled());
    // Kept so that a failed lookup can be shown to leave the old list untouched behind the index
    // grid.
    const QStringList previousList = columnTexts(driven.window->resultGrid(), 1);

    driven.lookUp(entry);

    // A failed lookup reports once, blanks all five details, brings the index grid back to the
    // front, clears the entry, disables the outputs and returns focus to the entry field.
    if (haplogroup.isEmpty()) {
        QCOMPARE(driven.messages(), QStringList{"No match found"});
        QCOMPARE(driven.details(), QStringList(5, QString()));
        QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
        QCOMPARE(driven.edSNP()->text(), QString());
        QVERIFY(driven.outputsDisabled());
        QCOMPARE(QApplication::focusWidget(), driven.edSNP());
        QCOMPARE(columnTexts(driven.window->resultGrid(), 1), previousList);
        return;
    }
    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: ") + haplogroup);
    QCOMPARE(columnTexts(driven.window->resultGrid(), 1), downstream);
    // The view's model holds one row fewer than the result grid, which also carries its title row
    // (11 grid rows for R1's 10).
    QCOMPARE(driven.tmsGrid()->model()->rowCount(), downstream.size());
    QCOMPARE(driven.label(Controls::lblRecCount)->text(), QStringLiteral("SNP Count: %1").arg(downstream.size()));
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QCOMPARE(QApplication::focusWidget(), driven.tmsGrid());
    QVERIFY(driven.outputsEnabled());
    // The entry is kept as typed, blanks included, e.g. "  r1 ".
    QCOMPARE(driven.edSNP()->text(), entry);
}

void TestLookup::details_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("count");

    // Other names is empty for M269 here, yet its label is still shown.
    QTest::newRow("M269 on the bundled index")
        << kBundled << QStringLiteral("M269")
        << QStringList{"Haplogroup: R1b1a2", "Other names: ", "rs number: rs9786153", "Location: 22,739,367",
                       "Mutation: T->C"}
        << QStringLiteral("SNP Count: 1535");
    QTest::newRow("every detail filled")
        << kFixture << QStringLiteral("j2")
        << QStringList{"Haplogroup: J2a1", "Other names: P279", "rs number: rs123", "Location:  2,887,824",
                       "Mutation: A->G"}
        << QStringLiteral("SNP Count: 4");
}

void TestLookup::details()
{
    QFETCH(QString, index);
    QFETCH(QString, entry);
    QFETCH(QStringList, details);
    QFETCH(QString, count);

    DrivenWindow driven(index);
    driven.lookUp(entry);

    QCOMPARE(driven.details(), details);
    QCOMPARE(driven.label(Controls::lblRecCount)->text(), count);
    // Cells takes the column first, then the row; row 0 holds the titles.
    const QStringList titles = {"SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"};
    for (int column = 0; column < titles.size(); ++column)
        QCOMPARE(driven.window->resultGrid().Cells(column, 0), titles[column]);
}

void TestLookup::shorterListReplacesLonger()
{
    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("R1"));
    // 11 rows: the title plus R1's 10 downstream haplogroups.
    QCOMPARE(driven.window->resultGrid().RowCount(), 11);

    driven.lookUp(QStringLiteral("L1"));

    // The SNP column shows the grid shrank to L1's rows instead of keeping R1's tail.
    QCOMPARE(columnTexts(driven.window->resultGrid(), 0), (QStringList{"L1", "L1A", ""}));
    QCOMPARE(driven.window->resultGrid().RowCount(), 4);
    QCOMPARE(driven.tmsGrid()->model()->rowCount(), 3);
}

// The looked-up SNP's own haplogroup heads the list, so a new list is shown from row 1, with
// row 1 selected, wherever the previous list was scrolled.
void TestLookup::newListStartsAtItsTop()
{
    DrivenWindow driven;
    driven.lookUp(QStringLiteral("M269"));
    driven.tmsGrid()->SelectRows(700, 700);
    driven.tmsGrid()->SetTopRow(700);
    // QTRY waits because the scroll may only take effect after queued events.
    QTRY_COMPARE(driven.tmsGrid()->TopRow(), 700);

    driven.lookUp(QStringLiteral("L21"));

    QCOMPARE(driven.window->resultGrid().Cells(1, 1), QStringLiteral("R1b1a2a1a2c"));
    QVERIFY(driven.window->resultGrid().RowCount() > 700);
    // selectedRow counts grid rows with the title as row 0, while the model index skips the title,
    // so grid row 1 is model row 0.
    QCOMPARE(driven.tmsGrid()->selectedRow(), 1);
    QCOMPARE(driven.tmsGrid()->currentIndex().row(), 0);
    QTRY_COMPARE(driven.tmsGrid()->TopRow(), 1);
}

void TestLookup::emptyEntryDoesNothing()
{
    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("R1"));
    const QStringList details = driven.details();
    const QStringList list = columnTexts(driven.window->resultGrid(), 0);

    // An empty entry changes nothing but the focus, which goes back to the entry field.
    driven.lookUp(QString());

    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.details(), details);
    QCOMPARE(columnTexts(driven.window->resultGrid(), 0), list);
    QCOMPARE(driven.label(Controls::lblRecCount)->text(), QStringLiteral("SNP Count: 10"));
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QVERIFY(driven.outputsEnabled());
    QCOMPARE(QApplication::focusWidget(), driven.edSNP());
}

void TestLookup::reset_data()
{
    QTest::addColumn<QString>("command");
    // All three routes must end in the same reset.
    QTest::newRow("Reset button") << QString(Controls::bReset);
    QTest::newRow("Edit | Reset Form") << QString(Controls::MMEditReset);
    QTest::newRow("Alt+R") << QStringLiteral("Alt+R");
}

void TestLookup::reset()
{
    QFETCH(QString, command);

    DrivenWindow driven;
    driven.lookUp(QStringLiteral("M269"));
    driven.tmsGrid()->SelectRows(7, 7);
    driven.tmsGridSNP()->SelectRows(12, 12);
    // A text snapshot of the whole result grid, compared after the reset.
    const QString list = ClipboardBlock(driven.window->resultGrid());

    if (command == QLatin1String(Controls::bReset))
        QTest::mouseClick(driven.button(Controls::bReset), Qt::LeftButton);
    else if (command == QLatin1String(Controls::MMEditReset))
        driven.action(Controls::MMEditReset)->trigger();
    else
        driven.press(Qt::Key_R, Qt::AltModifier);

    QCOMPARE(driven.details(), QStringList(5, QString()));
    // The record count of the bundled index, shown in place of the SNP count.
    QCOMPARE(driven.label(Controls::lblRecCount)->text(), QStringLiteral("Records:  20,780"));
    QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
    QTRY_COMPARE(driven.tmsGridSNP()->TopRow(), 4);
    QVERIFY(driven.outputsDisabled());
    QCOMPARE(driven.edSNP()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), driven.edSNP());
    // The highlighted rows and the list behind the index grid stay as they were.
    QCOMPARE(driven.tmsGrid()->selectedRow(), 7);
    // Grid row 7 is model row 6, as the title row is not in the model.
    QCOMPARE(driven.tmsGrid()->currentIndex().row(), 6);
    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 12);
    QCOMPARE(driven.tmsGridSNP()->currentIndex().row(), 11);
    QCOMPARE(ClipboardBlock(driven.window->resultGrid()), list);
    // 1536 is the title row plus M269's 1535 downstream entries.
    QCOMPARE(driven.window->resultGrid().RowCount(), 1536);
    QCOMPARE(driven.messages(), QStringList());
}

void TestLookup::copyPutsTheListOnTheClipboard()
{
    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("l1"));
    // A known text first, so the comparison proves that Copy wrote the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The selection has no say in what is copied.
    driven.tmsGrid()->SelectRows(2, 2);

    driven.action(Controls::MMEditCopy)->trigger();

    // Every row, title first, is written tab-separated and ends in CRLF, whatever rows are
    // selected.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("SNP\tHaplogroup\tOther Names\trs-number\tLocation\tMutation\r\n"
                            "L1\tL1\t\t\t\t\r\n"
                            "L1A\tL1a\t\t\t\t\r\n"
                            "\tL1b\tinner gap\t\t\t\r\n"));
    QCOMPARE(driven.tmsGrid()->selectedRow(), 2);

    driven.action(Controls::MMEditReset)->trigger();
    // After a reset there is no list in front, so Copy is disabled.
    QVERIFY(!driven.action(Controls::MMEditCopy)->isEnabled());
}

QTEST_MAIN(TestLookup)
#include "test_lookup.moc"
