// Find SNP, F3 and the keyboard and mouse commands of the real main window, keys sent along
// their real route: accelerators, then the focused control, then the window's handler.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The build-time macro KELV_TEST_DATA_DIR is joined with the file name as adjacent string
// literals.
const QString kFixture = QStringLiteral(KELV_TEST_DATA_DIR "/lookup-index.csv");

// Rows are numbered from 1, so 0 is never a selected row and can mark a step that finds nothing.
constexpr int kNoMoreMatches = 0;

// Counts the requests to end the application (closing the last window makes one more);
// they take their course.
class QuitRequests : public QObject
{
public:
    // A filter on the application object sees the Quit events posted to it.
    QuitRequests() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            ++count;
        // Returning false lets each event through unchanged.
        return false;
    }
};

} // namespace

class TestFindKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findThenF3_data();
    void findThenF3();
    void findNothingResetsAndReports();
    void f3BeforeAnyFind();
    void resetKeepsTheSearch();
    void f3BehindTheResultGrid();
    void findCancelledOrEmpty_data();
    void findCancelledOrEmpty();
    void keysThatDoNotReset_data();
    void keysThatDoNotReset();
    void altRResetsOnce_data();
    void altRResetsOnce();
    void tabSkipsTheHiddenGrid_data();
    void tabSkipsTheHiddenGrid();
    void ctrlHomeAndCtrlEnd_data();
    void ctrlHomeAndCtrlEnd();
    void enterOnFocusedButton_data();
    void enterOnFocusedButton();
    void gridCommands_data();
    void gridCommands();
    void enterBeyondShorterIndex();
    void altF4_data();
    void altF4();

private:
    // Queues text as the prompt's answer, then runs Edit | Find, which shows the prompt.
    void find(DrivenWindow &driven, const QString &text);

    QTemporaryDir m_dir;
    QString m_findIndex;
};

// 1000 SNPs: M269 in row 300, M26 in row 500, Q77 in the SNP column of row 900 and inside
// the Other Names of row 10; every other row is filler that matches none of them.
void TestFindKeys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The header is row 0, so data row n of the loop becomes grid row n.
    QByteArray csv = "SNP,Haplogroup,Other Names,rs-number,Location,Mutation\r\n";
    for (int row = 1; row <= 1000; ++row) {
        if (row == 300)
            csv += "M269,R1b1a2,,,,\r\n";
        else if (row == 500)
            csv += "M26,I2a1a1,,,,\r\n";
        else if (row == 900)
            csv += "Q77,A1,,,,\r\n";
        else
            csv += QStringLiteral("F%1,A1,%2,,,\r\n").arg(row).arg(row == 10 ? "xQ77x" : "").toLatin1();
    }
    m_findIndex = m_dir.filePath(QStringLiteral("find-index.csv"));
    writeFile(m_findIndex, csv);
}

void TestFindKeys::find(DrivenWindow &driven, const QString &text)
{
    // The answer must be queued before the trigger, because the prompt is shown during it.
    driven.dialogs.script.inputAnswers.push_back(text);
    driven.action(Controls::MMEditFind)->trigger();
}

void TestFindKeys::findThenF3_data()
{
    QTest::addColumn<QString>("text");
    // The row selected by Find and then by each F3; kNoMoreMatches where F3 finds no more.
    QTest::addColumn<QList<int>>("rows");

    // Lower-case m26 matches M269 at row 300 before M26 at 500; the step after "No more matches"
    // starts again from the top.
    QTest::newRow("SNP column from the top: M269 before M26, then over again")
        << QStringLiteral("m26") << QList<int>{300, 500, kNoMoreMatches, 300};
    // The whole SNP column is searched before Other Names, so row 900 comes before row 10.
    QTest::newRow("whole SNP column before Other Names")
        << QStringLiteral("Q77") << QList<int>{900, 10, kNoMoreMatches, 900};
}

void TestFindKeys::findThenF3()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rows);

    DrivenWindow driven(m_findIndex);
    // A lookup first, so Find must bring the index grid back to the front and clear the entry box.
    driven.lookUp(QStringLiteral("F1"));
    find(driven, text);

    QCOMPARE(driven.dialogs.shown(ShownDialog::Kind::Input), QStringList{"Enter SNP (or portion): "});
    QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
    QCOMPARE(QApplication::focusWidget(), driven.tmsGridSNP());
    QVERIFY(driven.outputsDisabled());
    QCOMPARE(driven.edSNP()->text(), QString());

    int selected = 0;
    QStringList expectedMessages;
    for (int step = 0; step < rows.size(); ++step) {
        // Step 0 is the Find itself; each later step is one F3.
        if (step > 0)
            driven.press(Qt::Key_F3);
        // A step that finds nothing adds the message and leaves the earlier selection in place.
        if (rows[step] == kNoMoreMatches) {
            expectedMessages << QStringLiteral("No more matches");
        } else {
            selected = rows[step];
            // QTRY_COMPARE waits for the grid to scroll the match to its top row.
            QTRY_COMPARE(driven.tmsGridSNP()->TopRow(), selected);
        }
        QCOMPARE(driven.messages(), expectedMessages);
        QCOMPARE(driven.tmsGridSNP()->selectedRow(), selected);
        // The view's current index counts from 0, one less than selectedRow, e.g. row 299 for 300.
        QCOMPARE(driven.tmsGridSNP()->currentIndex().row(), selected - 1);
    }
}

void TestFindKeys::findNothingResetsAndReports()
{
    DrivenWindow driven(m_findIndex);
    driven.lookUp(QStringLiteral("M269"));

    find(driven, QStringLiteral("M999"));

    QCOMPARE(driven.messages(), QStringList{"M999 not found"});
    QCOMPARE(driven.edSNP()->text(), QString());
    // All five detail fields are emptied.
    QCOMPARE(driven.details(), QStringList(5, QString()));
    QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
    QVERIFY(driven.outputsDisabled());
    QCOMPARE(QApplication::focusWidget(), driven.edSNP());
}

void TestFindKeys::f3BeforeAnyFind()
{
    DrivenWindow driven(m_findIndex);
    // With no earlier search, F3 reports that it found nothing.
    driven.press(Qt::Key_F3);
    QCOMPARE(driven.messages(), QStringList{"No more matches"});
}

void TestFindKeys::resetKeepsTheSearch()
{
    DrivenWindow driven(m_findIndex);
    find(driven, QStringLiteral("m26"));
    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 300);

    // Alt+R scrolls the index grid back to row 4 at the top but keeps the Find selection on 300.
    driven.press(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(driven.tmsGridSNP()->TopRow(), 4);
    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 300);

    // F3 goes on from the kept search to M26 at row 500.
    driven.press(Qt::Key_F3);
    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 500);
    QTRY_COMPARE(driven.tmsGridSNP()->TopRow(), 500);
    QCOMPARE(driven.messages(), QStringList());
}

// Enter on the row that Find selected looks it up; F3 then moves the hidden index grid only.
void TestFindKeys::f3BehindTheResultGrid()
{
    DrivenWindow driven(m_findIndex);
    find(driven, QStringLiteral("m26"));
    // Return on the row Find selected looks up M269 and brings the result grid to the front.
    driven.press(Qt::Key_Return);
    QCOMPARE(driven.edSNP()->text(), QStringLiteral("M269"));
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2"));

    driven.press(Qt::Key_F3);

    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 500);
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QCOMPARE(QApplication::focusWidget(), driven.tmsGrid());
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2"));
    QCOMPARE(driven.messages(), QStringList());
}

void TestFindKeys::findCancelledOrEmpty_data()
{
    QTest::addColumn<QString>("answer");
    // A null answer stands for a cancelled prompt and "" for an empty one confirmed; neither may
    // change the lookup.
    QTest::newRow("cancelled") << QString();
    QTest::newRow("confirmed empty") << QStringLiteral("");
}

void TestFindKeys::findCancelledOrEmpty()
{
    QFETCH(QString, answer);

    DrivenWindow driven(m_findIndex);
    driven.lookUp(QStringLiteral("M269"));

    find(driven, answer);

    // The prompt was shown once, and the earlier lookup of M269 stays in place.
    QCOMPARE(driven.dialogs.shown(ShownDialog::Kind::Input).size(), 1);
    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.edSNP()->text(), QStringLiteral("M269"));
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2"));
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QVERIFY(driven.outputsEnabled());
}

void TestFindKeys::keysThatDoNotReset_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<char>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("entry");

    const Qt::KeyboardModifiers none;
    // Plain r and R are typed as text. No Ctrl or Ctrl+Alt combination, and no key pressed in the
    // result grid, changes the entry or resets.
    QTest::newRow("typed r in the entry box") << Controls::edSNP << 'r' << none << "J2r";
    QTest::newRow("typed R in the entry box") << Controls::edSNP << 'R' << Qt::KeyboardModifiers(Qt::ShiftModifier) << "J2R";
    QTest::newRow("Ctrl+R in the entry box") << Controls::edSNP << 'r' << Qt::KeyboardModifiers(Qt::ControlModifier) << "J2";
    QTest::newRow("r in the result grid") << Controls::tmsGrid << 'r' << none << "J2";
    QTest::newRow("Ctrl+R in the result grid") << Controls::tmsGrid << 'r' << Qt::KeyboardModifiers(Qt::ControlModifier)
                                               << "J2";
    QTest::newRow("Ctrl+Alt+R in the result grid")
        << Controls::tmsGrid << 'r' << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "J2";
}

void TestFindKeys::keysThatDoNotReset()
{
    QFETCH(QString, focus);
    QFETCH(char, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, entry);

    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("J2"));
    // Focus goes to the control named by the row's object name.
    driven.window->findChild<QWidget *>(focus)->setFocus();

    driven.type(key, modifiers);

    QCOMPARE(driven.edSNP()->text(), entry);
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: J2a1"));
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QVERIFY(driven.outputsEnabled());
}

void TestFindKeys::altRResetsOnce_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("entry box") << Controls::edSNP;
    QTest::newRow("result grid") << Controls::tmsGrid;
    QTest::newRow("index grid") << Controls::tmsGridSNP;
}

// The Reset button's access key and the window's handler both know Alt+R: only one acts.
void TestFindKeys::altRResetsOnce()
{
    QFETCH(QString, focus);

    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("J2"));
    driven.window->findChild<QWidget *>(focus)->setFocus();
    // WindowKeyLog counts which keys reach the window's own handler.
    WindowKeyLog keys(driven.window.get());
    const QSignalSpy buttonResets(driven.button(Controls::bReset), &QPushButton::clicked);

    driven.press(Qt::Key_R, Qt::AltModifier);

    // Either the button or the handler acts, never both: the two counts add up to 1.
    QCOMPARE(buttonResets.count() + keys.count(Qt::Key_R), 1);
    QCOMPARE(driven.details(), QStringList(5, QString()));
    QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
    QVERIFY(driven.outputsDisabled());
    // After the reset, focus is back in the entry box.
    QCOMPARE(QApplication::focusWidget(), driven.edSNP());
}

void TestFindKeys::tabSkipsTheHiddenGrid_data()
{
    QTest::addColumn<bool>("lookedUp");
    // Where the focus goes at each Tab from the entry box, round to the entry box again.
    QTest::addColumn<QStringList>("stops");

    // Print and eXport are disabled until a lookup, and a disabled button takes no focus.
    QTest::newRow("index grid in front")
        << false << QStringList{Controls::bReset, Controls::tmsGridSNP, Controls::edSNP};
    QTest::newRow("result grid in front")
        << true << QStringList{Controls::bReset, Controls::tmsGrid, Controls::bPrint, Controls::bExport, Controls::edSNP};
}

void TestFindKeys::tabSkipsTheHiddenGrid()
{
    QFETCH(bool, lookedUp);
    QFETCH(QStringList, stops);

    DrivenWindow driven(kFixture);
    if (lookedUp)
        driven.lookUp(QStringLiteral("R1"));
    driven.edSNP()->setFocus();

    QStringList focused;
    for (int press = 0; press < stops.size(); ++press) {
        driven.press(Qt::Key_Tab);
        // Each Tab records the object name of the control it focused.
        focused << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(focused, stops);
}

void TestFindKeys::ctrlHomeAndCtrlEnd_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("index grid") << QString(Controls::tmsGridSNP);
    QTest::newRow("result grid") << QString(Controls::tmsGrid);
}

// Ctrl+End goes to the last row of a long list and Ctrl+Home back to the first, as in any
// table; the grid keeps the keys to itself.
void TestFindKeys::ctrlHomeAndCtrlEnd()
{
    QFETCH(QString, grid);

    DrivenWindow driven;
    driven.lookUp(QStringLiteral("M269"));
    // Reset brings the index grid to the front for that row.
    if (grid == QLatin1String(Controls::tmsGridSNP))
        driven.action(Controls::MMEditReset)->trigger();
    SnpGridView *view = driven.gridInFront();
    QCOMPARE(view->objectName(), grid);
    const int lastRow = view->grid().RowCount() - 1;
    // More than 1000 rows, so both jumps must scroll the grid.
    QVERIFY(lastRow > 1000);
    view->setFocus();
    WindowKeyLog keys(driven.window.get());

    driven.press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->selectedRow(), lastRow);
    QTRY_VERIFY(view->TopRow() > lastRow - 20);
    // rowAt counts from 0, so lastRow - 1 means the last row is shown at the bottom edge of the
    // viewport.
    QCOMPARE(view->rowAt(view->viewport()->height() - 1), lastRow - 1);

    driven.press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view->selectedRow(), 1);
    QTRY_COMPARE(view->TopRow(), 1);

    // The grid kept both keys; none reached the window's handler.
    QCOMPARE(keys.count(Qt::Key_End) + keys.count(Qt::Key_Home), 0);
    QCOMPARE(driven.gridInFront(), view);
    QCOMPARE(driven.messages(), QStringList());
}

void TestFindKeys::enterOnFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("haplogroup");
    // Reset empties the haplogroup; Print leaves the J2 lookup showing.
    QTest::newRow("Reset") << Controls::bReset << "";
    QTest::newRow("Print") << Controls::bPrint << "Haplogroup: J2a1";
}

// The entry box holds another name, which the lookup would take.
void TestFindKeys::enterOnFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QString, haplogroup);

    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("J2"));
    // Had Return looked up the entry, R1's haplogroup would show instead of J2a1's.
    driven.edSNP()->setText(QStringLiteral("R1"));
    driven.button(button.toLatin1().constData())->setFocus();
    WindowKeyLog keys(driven.window.get());
    const QSignalSpy pressed(driven.button(button.toLatin1().constData()), &QPushButton::clicked);

    driven.press(Qt::Key_Return);

    QCOMPARE(pressed.count(), 1);
    // The button took Return; the window's handler never received it.
    QCOMPARE(keys.count(Qt::Key_Return), 0);
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), haplogroup);
}

void TestFindKeys::gridCommands_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("snp");
    QTest::addColumn<QString>("haplogroup");
    QTest::addColumn<int>("count");

    // Index rows 4 onwards are on screen after a reset.
    QTest::newRow("Enter, index grid") << Controls::tmsGridSNP << false << 5 << "J5" << "J2a11b" << 1;
    QTest::newRow("double-click, index grid") << Controls::tmsGridSNP << true << 5 << "J5" << "J2a11b" << 1;
    // The list of R1 in sorted order: row 3 is R3 (R1b1a).
    QTest::newRow("Enter, result grid") << Controls::tmsGrid << false << 3 << "R3" << "R1b1a" << 7;
    QTest::newRow("double-click, result grid") << Controls::tmsGrid << true << 3 << "R3" << "R1b1a" << 7;
}

void TestFindKeys::gridCommands()
{
    QFETCH(QString, grid);
    QFETCH(bool, doubleClick);
    QFETCH(int, row);
    QFETCH(QString, snp);
    QFETCH(QString, haplogroup);
    QFETCH(int, count);

    DrivenWindow driven(kFixture);
    driven.lookUp(QStringLiteral("R1"));
    auto *view = driven.window->findChild<SnpGridView *>(grid);
    // Reset brings the index grid to the front for the index rows.
    if (view == driven.tmsGridSNP())
        driven.action(Controls::MMEditReset)->trigger();
    QCOMPARE(driven.gridInFront(), view);
    WindowKeyLog keys(driven.window.get());

    if (doubleClick) {
        driven.doubleClickRow(view, row);
    } else {
        // The row is selected and the grid focused before Return, so the grid acts on that row.
        view->SelectRows(row, row);
        view->setFocus();
        driven.press(Qt::Key_Return);
        // The grid looks the row up and passes Enter on; the window looks the entry up again.
        QCOMPARE(keys.count(Qt::Key_Return), 1);
    }

    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.edSNP()->text(), snp);
    QCOMPARE(driven.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: ") + haplogroup);
    // The count is the size of the looked-up list: 1 for J5, 7 for the R1 list.
    QCOMPARE(driven.label(Controls::lblRecCount)->text(), QStringLiteral("SNP Count: %1").arg(count));
    // Cell (1, 1) of the result grid holds the first row's haplogroup.
    QCOMPARE(driven.window->resultGrid().Cells(1, 1), haplogroup);
    QCOMPARE(driven.gridInFront(), driven.tmsGrid());
    QCOMPARE(QApplication::focusWidget(), driven.tmsGrid());
}

// The index grid's selected row outlives File | Open of a shorter index, beyond whose last
// row its cells read as empty.
void TestFindKeys::enterBeyondShorterIndex()
{
    DrivenWindow driven(kFixture);
    // Row 8 is selected in the longer index before the shorter one is opened.
    driven.tmsGridSNP()->SelectRows(8, 8);
    driven.dialogs.script.openFileAnswers = {QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv")};
    driven.action(Controls::MMFileOpen)->trigger();
    // The new index has 5 rows, so the kept selection of row 8 lies beyond its end.
    QCOMPARE(driven.window->indexGrid().RowCount(), 5);
    QCOMPARE(driven.tmsGridSNP()->selectedRow(), 8);
    driven.tmsGridSNP()->setFocus();

    driven.press(Qt::Key_Return);

    // Return on that row looks nothing up and shows no message.
    QCOMPARE(driven.edSNP()->text(), QString());
    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.details(), QStringList(5, QString()));
    QCOMPARE(driven.gridInFront(), driven.tmsGridSNP());
    QVERIFY(driven.outputsDisabled());
}

void TestFindKeys::altF4_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("quits");
    // Only Alt without Shift or Ctrl makes F4 quit.
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Alt+Shift") << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt") << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier) << false;
    QTest::newRow("none") << Qt::KeyboardModifiers() << false;
}

// Ending the application takes effect only inside its event loop, so the key is pressed
// from within one.
void TestFindKeys::altF4()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, quits);

    DrivenWindow driven(kFixture);
    QuitRequests quitRequests;
    // The timer fires inside exec, presses the key, then ends the loop with exit(0), so any quit
    // request is handled inside the loop.
    QTimer::singleShot(0, qApp, [&] {
        driven.press(Qt::Key_F4, modifiers);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();

    // Quitting is seen both as a Quit event and as the window being closed.
    QCOMPARE(quitRequests.count > 0, quits);
    QCOMPARE(driven.window->isVisible(), !quits);
}

QTEST_MAIN(TestFindKeys)
#include "test_findkeys.moc"
