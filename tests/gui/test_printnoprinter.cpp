// The Print command on a computer without a printer: the scheduler this test is pointed at
// does not exist, so the system has no printer to offer.
#include "support/FixtureFiles.h"
#include "support/GroupedIndex.h"
#include "support/MainWindowDriver.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestPrintNoPrinter : public QObject
{
    Q_OBJECT

private slots:
    void errorInsteadOfCompletion_data();
    void errorInsteadOfCompletion();
};

void TestPrintNoPrinter::errorInsteadOfCompletion_data()
{
    QTest::addColumn<int>("rows");

    QTest::newRow("short list, printed at once") << 64;
    QTest::newRow("long list, confirmed") << 65;
}

void TestPrintNoPrinter::errorInsteadOfCompletion()
{
    QFETCH(int, rows);

    QTemporaryDir fixtures;
    DrivenWindow driven(writeFixture(fixtures, IndexOfGroups({{QStringLiteral("A1"), rows}}), QStringLiteral("groups.csv")));
    driven.lookUp(QStringLiteral("A1-1"));
    driven.dialogs.script.questionAnswers = {true};

    driven.button("bPrint")->click();

    QCOMPARE(driven.dialogs.shown(ShownDialog::Kind::Error),
             QStringList{"Cannot print: no printer is set up on this computer."});
    QCOMPARE(driven.messages(), QStringList());
    QCOMPARE(QApplication::focusWidget(), driven.tmsGrid());
}

QTEST_MAIN(TestPrintNoPrinter)
#include "test_printnoprinter.moc"
