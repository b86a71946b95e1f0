// The Print command of the real main window, printing for real: through QPrinter into a CUPS
// scheduler whose default printer writes PDF files (see support/with_print_server.sh).
#include "support/FixtureFiles.h"
#include "support/GridTable.h"
#include "support/GroupedIndex.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogDriver.h"
#include "support/PdfPages.h"
#include "support/PrintServer.h"
#include "support/ProgressCanceller.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Kind = ShownDialog::Kind;

const QString kCompleted = QStringLiteral("Print operation completed");

// Groups of 64, 65 and 1,000 SNPs: the longest list printed at once, the shortest one asked
// about, and one whose numbers take thousands separators.
class PrintWindow
{
public:
    PrintWindow() : driven(fixture()) {}

    // Looks up the first SNP of a group, which lists the whole group.
    void lookUpGroup(const QString &haplogroup) { driven.lookUp(haplogroup + QStringLiteral("-1")); }
    void clickPrint() { driven.button("bPrint")->click(); }
    DialogScript &script() { return driven.dialogs.script; }

private:
    QString fixture()
    {
        return writeFixture(m_fixtures,
                            IndexOfGroups({{QStringLiteral("A1"), 64}, {QStringLiteral("B2"), 65},
                                           {QStringLiteral("C3"), 1000}}),
                            QStringLiteral("groups.csv"));
    }

    QTemporaryDir m_fixtures;

public:
    DrivenWindow driven;
};

} // namespace

class TestPrintCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void question_data();
    void question();
    void printedPages();
    void noIsTheDefault();
    void noRecordsToPrint();
    void focusAfterPrintButton_data();
    void focusAfterPrintButton();
    void refusedJobIsReported();
    void cancelPrintsNothing();
};

void TestPrintCommand::initTestCase()
{
    QVERIFY2(!PrintServer::queue().isEmpty(), "run this test through support/with_print_server.sh");
}

void TestPrintCommand::question_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("questions");

    QTest::newRow("64 rows: printed at once") << QStringLiteral("A1") << QStringList{};
    QTest::newRow("65 rows: asked, fields of four")
        << QStringLiteral("B2")
        << QStringList{QStringLiteral("Are you sure you want to print   65 rows of data?\rThat's about    4 pages...")};
    QTest::newRow("1,000 rows: thousands separator")
        << QStringLiteral("C3")
        << QStringList{QStringLiteral("Are you sure you want to print 1,000 rows of data?\rThat's about   46 pages...")};
}

// The question, answered No, prints nothing; a list too short to ask about prints at once
// without a message.
void TestPrintCommand::question()
{
    QFETCH(QString, group);
    QFETCH(QStringList, questions);

    PrintWindow window;
    window.lookUpGroup(group);
    const int jobs = PrintServer::jobCount();

    window.clickPrint();

    QCOMPARE(window.driven.dialogs.shown(Kind::Question), questions);
    QCOMPARE(PrintServer::jobCount(), jobs + (questions.isEmpty() ? 1 : 0));
    QCOMPARE(window.driven.messages(), QStringList());
    QCOMPARE(window.driven.dialogs.shown(Kind::Error), QStringList());
}

// A long list confirmed with Yes reaches the printer as one document: every page headed with
// the entry box's text of the moment and numbered from 1, the title row on the first page
// only, every row once and in the grid's order.
void TestPrintCommand::printedPages()
{
    PrintWindow window;
    window.lookUpGroup(QStringLiteral("B2"));
    window.driven.edSNP()->setText(QStringLiteral("B2 edited"));
    window.script().questionAnswers = {true};
    const QStringList before = PrintServer::printedFiles();

    window.driven.action("MMFilePrint")->trigger();

    QCOMPARE(window.driven.messages(), QStringList{kCompleted});
    const QString printed = PrintServer::printedFileSince(before);
    QVERIFY2(!printed.isEmpty(), "not one printed file");
    const int pages = Poppler::pageCount(printed);
    QVERIFY(pages >= 3);
    QStringList snps;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = Poppler::pageLines(printed, page);
        QVERIFY2(lines.size() > 2, qPrintable(Poppler::pageText(printed, page)));
        QCOMPARE(lines.takeFirst(), QStringLiteral("Y-DNA SNP B2 edited and its known downstream SNPs"));
        QCOMPARE(lines.takeLast(), QString::number(page));
        if (page == 1)
            QVERIFY2(lines.takeFirst().startsWith(QLatin1String("SNP")), qPrintable(lines.join(u'\n')));
        for (const QString &line : lines)
            snps << line.section(u' ', 0, 0);
    }
    QCOMPARE(snps, columnTexts(window.driven.window->resultGrid(), 0));
    // Header, page numbers and cells in one face: Liberation Sans stands in for "Segoe UI".
    for (const QString &face : Poppler::fontFaces(printed))
        QVERIFY2(face.startsWith(QLatin1String("LiberationSans")), qPrintable(face));
}

// Enter on the real question box takes its default button, No.
void TestPrintCommand::noIsTheDefault()
{
    PrintWindow window;
    window.lookUpGroup(QStringLiteral("B2"));
    const int jobs = PrintServer::jobCount();
    Dialogs::SetScript(nullptr);
    QString defaultButton;
    ModalDialogDriver user([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            dialog->close();
            return;
        }
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });

    window.driven.action("MMFilePrint")->trigger();

    Dialogs::SetScript(&window.script());
    QCOMPARE(defaultButton, QStringLiteral("&No"));
    QCOMPARE(PrintServer::jobCount(), jobs);
}

void TestPrintCommand::noRecordsToPrint()
{
    PrintWindow window;
    const int jobs = PrintServer::jobCount();

    // Before any lookup the result grid holds only empty rows; the command is reached here by
    // switching it on, as no lookup leaves an empty list.
    QAction *print = window.driven.action("MMFilePrint");
    print->setEnabled(true);
    print->trigger();

    QCOMPARE(window.driven.messages(), QStringList{"No records to print!"});
    QCOMPARE(PrintServer::jobCount(), jobs);
}

void TestPrintCommand::focusAfterPrintButton_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("answer");

    QTest::newRow("printed") << QStringLiteral("B2") << true;
    QTest::newRow("declined") << QStringLiteral("B2") << false;
    QTest::newRow("nothing to print") << QString() << false;
}

void TestPrintCommand::focusAfterPrintButton()
{
    QFETCH(QString, group);
    QFETCH(bool, answer);

    PrintWindow window;
    if (!group.isEmpty())
        window.lookUpGroup(group);
    window.script().questionAnswers = {answer};
    auto *bPrint = window.driven.button("bPrint");
    bPrint->setEnabled(true);
    bPrint->setFocus();

    window.clickPrint();

    QCOMPARE(QApplication::focusWidget(), window.driven.tmsGrid());
}

// A printer that takes no jobs: the reason in the error box, and no word of completion.
void TestPrintCommand::refusedJobIsReported()
{
    PrintWindow window;
    window.lookUpGroup(QStringLiteral("B2"));
    window.script().questionAnswers = {true};
    QVERIFY(PrintServer::onQueue(QStringLiteral("cupsreject")));

    window.clickPrint();

    QVERIFY(PrintServer::onQueue(QStringLiteral("cupsaccept")));
    const QStringList errors = window.driven.dialogs.shown(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("The printer %1 did not take the job: ").arg(PrintServer::queue())),
             qPrintable(errors.first()));
    QCOMPARE(window.driven.messages(), QStringList());
}

// A print long enough to show its progress, cancelled there: no job, no word of completion.
void TestPrintCommand::cancelPrintsNothing()
{
    QTemporaryDir fixtures;
    DrivenWindow driven(
        writeFixture(fixtures, IndexOfGroups({{QStringLiteral("Q1"), 200000}}), QStringLiteral("groups.csv")));
    driven.lookUp(QStringLiteral("Q1-1"));
    driven.dialogs.script.questionAnswers = {true};
    const int jobs = PrintServer::jobCount();
    const ProgressCanceller user;

    driven.button("bPrint")->click();

    QCOMPARE(user.caption, QStringLiteral("Printing"));
    QCOMPARE(PrintServer::jobCount(), jobs);
    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(driven.dialogs.shown(Kind::Error), QStringList());
}

QTEST_MAIN(TestPrintCommand)
#include "test_printcommand.moc"
