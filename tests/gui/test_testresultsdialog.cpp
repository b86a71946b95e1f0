// Edit | Test Results: a pasted list read into a terminal haplogroup on the bundled index, the
// look-up button, the keyboard, and the list read again after another index is loaded.
#include "support/MainWindowDriver.h"

#include "core/lookup/IndexTree.h"
#include "gui/ui/HaplogroupTreeModel.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/TestResultsDialog.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

const QString kSmallIndex = QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv");

const QString kBackboneAndR1b =
    QStringLiteral("M168+ M89+ M9+ M45+ M207+ M173+ M343+ M269+ L23+ L51+ P312+ L21+ DF13+");

// The dialog's controls and what they show.
struct ResultsForm
{
    explicit ResultsForm(TestResultsDialog *dialog) : dialog(dialog) {}

    QString text(const char *label) const { return dialog->findChild<QLabel *>(QLatin1String(label))->text(); }
    QPlainTextEdit *box() const { return dialog->findChild<QPlainTextEdit *>(QLatin1String(Controls::edResults)); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }

    TestResultsDialog *dialog;
};

// Opens Edit | Test Results in the window, as its menu item does.
TestResultsDialog *openResults(const DrivenWindow &driven)
{
    trigger(*driven.window, Controls::MMEditTestResults);
    return driven.control<TestResultsDialog>(Controls::TTestResultsForm);
}

} // namespace

class TestTestResultsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsList_data();
    void readsList();
    void lookUpButtonLooksUpTerminal();
    void keyboard();
    void marksTreePanel();
    void readAgainAfterLoad();

private:
    std::unique_ptr<DrivenWindow> m_driven;
};

void TestTestResultsDialog::initTestCase()
{
    m_driven = std::make_unique<DrivenWindow>();
    // Opening the dialog builds the tree, and the dialog reads its list again once it is built.
    QSignalSpy treeBuilt(m_driven->window.get(), &MainWindow::indexTreeBuilt);
    QVERIFY(openResults(*m_driven));
    QVERIFY(treeBuilt.wait());
}

void TestTestResultsDialog::cleanupTestCase()
{
    m_driven.reset();
}

void TestTestResultsDialog::readsList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QString>("definingSnps");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("conflicts");
    QTest::addColumn<QString>("notFound");
    QTest::addColumn<QString>("unplaced");
    QTest::addColumn<QString>("lookUp");

    const QString none = QStringLiteral("none");
    QTest::newRow("backbone and R1b positives, no conflict")
        << kBackboneAndR1b << "Results read: 13    Found in the index: 13" << "R1b1a2a1a2c1"
        << "CTS241, CTS8221, DF13, S521, Z2542"
        << "M168 (CT), M89 (F), M9 (K), M45 (P1), M207 (R), M173 (R1), M343 (R1b), M269 (R1b1a2), "
           "L23 (R1b1a2a), L51 (R1b1a2a1), P312 (R1b1a2a1a2), L21 (R1b1a2a1a2c), DF13 (R1b1a2a1a2c1)"
        << none << none << none << "&Look Up CTS241";
    QTest::newRow("one positive per line, signs optional")
        << "M269\nP312\r\nL21\n" << "Results read: 3    Found in the index: 3" << "R1b1a2a1a2c"
        << QString() << "M269 (R1b1a2), P312 (R1b1a2a1a2), L21 (R1b1a2a1a2c)" << none << none << none << QString();
    QTest::newRow("a positive off the path and a negative on it conflict")
        << "M269+, P312+, L21+, U106+, M343-" << "Results read: 5    Found in the index: 5" << "R1b1a2a1a2c"
        << QString() << "M269 (R1b1a2), P312 (R1b1a2a1a2), L21 (R1b1a2a1a2c)" << "U106+ (R1b1a2a1a1), M343- (R1b)"
        << none << none << QString();
    QTest::newRow("names not found take no part")
        << "M269+ NOSUCH1 xyz-" << "Results read: 3    Found in the index: 1" << "R1b1a2" << QString()
        << "M269 (R1b1a2)" << none << "NOSUCH1, xyz" << none << QString();
    QTest::newRow("a SNP filed under an annotation is unplaced")
        << "M269+ A19+" << "Results read: 2    Found in the index: 2" << "R1b1a2" << QString() << "M269 (R1b1a2)"
        << none << none << "A19+ (R1b (Investigation))" << QString();
    QTest::newRow("alike on two branches: ambiguous, no look-up")
        << "M269+ M170+" << "Results read: 2    Found in the index: 2" << "ambiguous: I or R1b1a2" << none
        << "M170 (I), M269 (R1b1a2)" << none << none << none << "&Look Up";
    QTest::newRow("nothing found: no terminal haplogroup")
        << "NOSUCH1+" << "Results read: 1    Found in the index: 0" << none << none << none << none << "NOSUCH1"
        << none << "&Look Up";
    QTest::newRow("an unreadable list says why and shows nothing")
        << "M269+ + L21+" << "The list cannot be read: the sign \"+\" follows no name" << QString() << QString()
        << QString() << QString() << QString() << QString() << "&Look Up";
    QTest::newRow("counts in the locale's format")
        << QStringLiteral("M269+ ").repeated(1200) << "Results read: 1,200    Found in the index: 1,200" << "R1b1a2"
        << QString() << QString() << none << none << none << QString();
}

void TestTestResultsDialog::readsList()
{
    QFETCH(QString, list);
    QFETCH(QString, counts);
    QFETCH(QString, terminal);
    QFETCH(QString, definingSnps);
    QFETCH(QString, path);
    QFETCH(QString, conflicts);
    QFETCH(QString, notFound);
    QFETCH(QString, unplaced);
    QFETCH(QString, lookUp);

    TestResultsDialog *dialog = openResults(*m_driven);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    int readings = 0;
    QString terminalSent;
    const QMetaObject::Connection sent = connect(
        dialog, &TestResultsDialog::resultsRead, this,
        [&](const std::vector<ResolvedResult> &, const TerminalVerdict &verdict) {
            ++readings;
            terminalSent = verdict.ambiguous.isEmpty() ? verdict.terminal : verdict.ambiguous.join(u'|');
        });
    const ResultsForm form(dialog);
    form.box()->clear();
    form.box()->setPlainText(list);

    // The list is read once, a moment after the text stops changing, not at each change.
    QTRY_COMPARE(readings, 1);
    disconnect(sent);
    QCOMPARE(form.text(Controls::lblReadCounts), counts);
    QCOMPARE(form.text(Controls::lblTerminal), terminal);
    if (!definingSnps.isNull())
        QCOMPARE(form.text(Controls::lblDefiningSnps), definingSnps);
    if (!path.isNull())
        QCOMPARE(form.text(Controls::lblPath), path);
    QCOMPARE(form.text(Controls::lblConflicts), conflicts);
    QCOMPARE(form.text(Controls::lblNotFound), notFound);
    QCOMPARE(form.text(Controls::lblUnplaced), unplaced);
    if (!lookUp.isNull()) {
        QCOMPARE(form.button(Controls::bLookUp)->text(), lookUp);
        QCOMPARE(form.button(Controls::bLookUp)->isEnabled(), lookUp != QStringLiteral("&Look Up"));
    }
    // The reading shown is the one sent to the views that mark it.
    if (terminal.startsWith(QStringLiteral("ambiguous: ")))
        QCOMPARE(terminalSent, terminal.mid(11).replace(QStringLiteral(" or "), QStringLiteral("|")));
    else if (terminal == QStringLiteral("none") || terminal.isEmpty())
        QCOMPARE(terminalSent, QString());
    else
        QCOMPARE(terminalSent, terminal);
}

void TestTestResultsDialog::lookUpButtonLooksUpTerminal()
{
    DrivenWindow driven;
    driven.lookUp(QStringLiteral("M9"));
    TestResultsDialog *dialog = openResults(driven);
    QVERIFY(dialog);
    const ResultsForm form(dialog);
    form.box()->setPlainText(kBackboneAndR1b);
    QTRY_VERIFY(form.button(Controls::bLookUp)->isEnabled());

    form.button(Controls::bLookUp)->click();

    // The window looked the terminal haplogroup's first SNP up as if it had been typed.
    QCOMPARE(driven.edSNP()->text(), QStringLiteral("CTS241"));
    QCOMPARE(driven.details().value(0), QStringLiteral("Haplogroup: R1b1a2a1a2c1"));
    QCOMPARE(gridInFrontName(*driven.window), QString(Controls::tmsGrid));
    QCOMPARE(driven.tmsGrid()->grid().Cells(SnpColumn::Haplogroup, 1), QStringLiteral("R1b1a2a1a2c1"));
    QVERIFY(driven.outputsEnabled());
    // The dialog stays open beside the window, with its list.
    QVERIFY(dialog->isVisible());
    QCOMPARE(form.box()->toPlainText(), kBackboneAndR1b);
}

void TestTestResultsDialog::keyboard()
{
    DrivenWindow driven;
    // Alt+E, T opens the dialog from the menu, the text box taking the keys.
    driven.press(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    TestResultsDialog *dialog = driven.control<TestResultsDialog>(Controls::TTestResultsForm);
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    const ResultsForm form(dialog);
    QCOMPARE(QApplication::focusWidget(), form.box());

    // An access key whose button is disabled types nothing into the list.
    QVERIFY(!form.button(Controls::bLookUp)->isEnabled());
    QTest::keyClick(form.box(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(form.box()->toPlainText(), QString());

    QTest::keyClicks(form.box(), QStringLiteral("M269+ L21+"));
    QTRY_VERIFY(form.button(Controls::bLookUp)->isEnabled());
    // Tab runs from the text box to the buttons and back; it types no tab into the list.
    QTest::keyClick(form.box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.button(Controls::bLookUp));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.button(Controls::bClose));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.box());
    QCOMPARE(form.box()->toPlainText(), QStringLiteral("M269+ L21+"));

    // Alt+L is the look-up button's access key.
    QTest::keyClick(form.box(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(driven.details().value(0), QStringLiteral("Haplogroup: R1b1a2a1a2c"));

    // Escape hides the dialog, which keeps its list for the next time.
    QApplication::setActiveWindow(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    QTest::keyClick(form.box(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(openResults(driven), dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    QCOMPARE(form.box()->toPlainText(), QStringLiteral("M269+ L21+"));
    // Alt+C is Close.
    QTest::keyClick(form.box(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog->isVisible());
}

// Each reading marks the tree panel: the path to the terminal haplogroup, and the haplogroups
// of the positive and the negative results; emptying the list takes the marks away.
void TestTestResultsDialog::marksTreePanel()
{
    using Model = HaplogroupTreeModel;
    DrivenWindow driven;
    HaplogroupTreePanel *panel = driven.window->treePanel();
    TestResultsDialog *dialog = openResults(driven);
    QVERIFY(dialog);
    QTRY_VERIFY(panel->model());
    const auto marksOf = [panel](const char *haplogroup) {
        return int(panel->model()->marksOf(panel->model()->tree().NodeOfHaplogroup(QString::fromLatin1(haplogroup))));
    };
    const ResultsForm form(dialog);
    form.box()->setPlainText(QStringLiteral("M269+ P312+ L21+ U106+ M343-"));

    QTRY_COMPARE(marksOf("R1b1a2a1a2c"), Model::OnTerminalPath | Model::Terminal | Model::PositiveResult);
    QCOMPARE(marksOf("R1b1a2"), Model::OnTerminalPath | Model::PositiveResult);
    QCOMPARE(marksOf("R1b"), Model::OnTerminalPath | Model::NegativeResult);
    QCOMPARE(marksOf("R1b1a2a1a1"), int(Model::PositiveResult));
    QCOMPARE(marksOf("R1b1a2a1a2c1"), int(Model::NoMark));

    form.box()->clear();
    QTRY_COMPARE(marksOf("R1b1a2a1a2c"), int(Model::NoMark));
    QCOMPARE(marksOf("R1b"), int(Model::NoMark));
}

// A list read against one index is read again against the next one once it is loaded: S145
// has a row of its own in the bundled index and is only another name of L21 in the small one.
void TestTestResultsDialog::readAgainAfterLoad()
{
    DrivenWindow driven;
    TestResultsDialog *dialog = openResults(driven);
    QVERIFY(dialog);
    const ResultsForm form(dialog);
    form.box()->setPlainText(QStringLiteral("M269+ S145+"));
    QTRY_COMPARE(form.text(Controls::lblTerminal), QStringLiteral("R1b1a2a1a2c"));
    QVERIFY(form.text(Controls::lblDefiningSnps).contains(QStringLiteral("S145")));

    driven.dialogs.script.openFileAnswers = {kSmallIndex};
    trigger(*driven.window, Controls::MMFileOpen);

    QTRY_COMPARE(form.text(Controls::lblDefiningSnps), QStringLiteral("L21"));
    QCOMPARE(form.text(Controls::lblTerminal), QStringLiteral("R1b1a2a1a2c"));
    QCOMPARE(form.text(Controls::lblPath), QStringLiteral("M269 (R1b1a2), S145 (R1b1a2a1a2c)"));
    QCOMPARE(form.button(Controls::bLookUp)->text(), QStringLiteral("&Look Up L21"));
}

QTEST_MAIN(TestTestResultsDialog)
#include "test_testresultsdialog.moc"
