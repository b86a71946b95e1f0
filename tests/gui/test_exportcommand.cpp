// The Export command of the real main window: the PDF file in the export folder, its header,
// the reader or the question afterwards, and an export that cannot be written or is cancelled.
#include "support/FixtureFiles.h"
#include "support/GroupedIndex.h"
#include "support/MainWindowDriver.h"
#include "support/PdfPages.h"
#include "support/ProgramDriver.h"
#include "support/ProgressCanceller.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <unistd.h>

namespace {

using Kind = ShownDialog::Kind;

// The question asked after an export when OpenPDF is off; \r separates its two lines.
const QString kExportQuestion = QStringLiteral("Data export complete\rOpen .pdf file?");

// Takes the first line of text on page 1 of the PDF as its header. Returns an empty string when
// that page yields no lines.
QString headerOf(const QString &pdf)
{
    const QStringList lines = Poppler::pageLines(pdf, 1);
    return lines.isEmpty() ? QString() : lines.first();
}

// A window that has looked up the first SNP of a generated group, so that its result grid
// lists the whole group.
struct ExportWindow
{
    // m_fixtures is declared before driven, so it is constructed first and writeIndex can write
    // into it from this initializer. The result grid holds one row more than the group, e.g. 31
    // for the default 30.
    explicit ExportWindow(int rows = 30) : driven(writeIndex(rows))
    {
        driven.lookUp(QStringLiteral("Q1-1"));
        QCOMPARE(driven.window->resultGrid().RowCount(), rows + 1);
    }

    QString writeIndex(int rows)
    {
        // Writes an index whose only group is Q1 with rows SNPs and returns the file's path for
        // the window to load.
        return writeFixture(m_fixtures, IndexOfGroups({{QStringLiteral("Q1"), rows}}), QStringLiteral("groups.csv"));
    }

    // The default export target: KELV.pdf in the Desktop folder of the test's home folder.
    QString exportPath() const { return driven.home.path(QStringLiteral("Desktop/KELV.pdf")); }
    // Writes the setting straight into the window's values, skipping the Settings dialog.
    void setOpenPdf(bool open) { driven.window->values().settings.OpenPDF = open; }
    void setExportDir(const QString &folder) { driven.window->values().settings.ExportDir = folder; }
    void clickExport() { driven.button("bExport")->click(); }

    // Must stay above driven: members are built in declaration order, and driven's initializer
    // uses this folder.
    QTemporaryDir m_fixtures;
    DrivenWindow driven;
};

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void openAfterExport_data();
    void openAfterExport();
    void headerNamesTheEntryAndNextExportReplaces();
    void exportFolderAsTyped_data();
    void exportFolderAsTyped();
    void missingFolderReported();
    void unwritableFolderKeepsTheOldFile();
    void cancelKeepsTheOldFile();
    void followsTheSettingsDialogBox();
};

void TestExportCommand::openAfterExport_data()
{
    QTest::addColumn<bool>("openPdf");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("opened");

    // With the box ticked, no question is scripted and the file opens; unticked, the scripted
    // answer decides.
    QTest::newRow("box ticked: opened, nothing asked") << true << QList<bool>{} << QStringList{} << true;
    QTest::newRow("unticked, Yes: opened") << false << QList<bool>{true} << QStringList{kExportQuestion} << true;
    QTest::newRow("unticked, No: not opened") << false << QList<bool>{false} << QStringList{kExportQuestion} << false;
}

void TestExportCommand::openAfterExport()
{
    QFETCH(bool, openPdf);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, opened);

    ExportWindow window;
    window.setOpenPdf(openPdf);
    auto &dialogs = window.driven.dialogs;
    // The answers are queued before the click because the question is asked during it.
    dialogs.script.questionAnswers.assign(answers.begin(), answers.end());

    window.clickExport();

    QCOMPARE(dialogs.shown(Kind::Question), questions);
    QCOMPARE(dialogs.shown(Kind::Information), QStringList());
    QCOMPARE(dialogs.shown(Kind::Error), QStringList());
    QCOMPARE(dialogs.opened, opened ? QStringList{window.exportPath()} : QStringList());
    // In every row the export is written; 30 rows make two pages.
    QCOMPARE(Poppler::pageCount(window.exportPath()), 2);
}

void TestExportCommand::headerNamesTheEntryAndNextExportReplaces()
{
    ExportWindow window;
    window.clickExport();
    QCOMPARE(headerOf(window.exportPath()), QStringLiteral("Y-DNA SNP Q1-1 and its known downstream SNPs"));

    // Edited after the lookup, without a new one: the next export names the edited text.
    window.driven.edSNP()->setText(QStringLiteral("Q1 edited"));
    window.clickExport();

    QCOMPARE(headerOf(window.exportPath()), QStringLiteral("Y-DNA SNP Q1 edited and its known downstream SNPs"));
    // The second export replaced the first: Desktop holds one file under the same name.
    QCOMPARE(folderEntries(window.driven.home.path(QStringLiteral("Desktop"))), QStringList{"KELV.pdf"});
    QCOMPARE(window.driven.dialogs.script.shown.size(), std::size_t(0));
}

void TestExportCommand::exportFolderAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");

    // "~/" and a trailing slash resolve under the home folder, and an empty folder falls back to
    // Desktop.
    QTest::newRow("~/Desktop") << "~/Desktop" << "Desktop";
    QTest::newRow("~/Documents/") << "~/Documents/" << "Documents";
    QTest::newRow("emptied") << "" << "Desktop";
}

// "~/" is the home folder and an emptied folder the Desktop; nothing lands in the working
// folder.
void TestExportCommand::exportFolderAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);

    ExportWindow window;
    window.setOpenPdf(true);
    window.setExportDir(typed);
    // A fresh, empty working folder shows whether anything was written relative to it.
    QTemporaryDir workingFolder;
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));
    // The scope guard puts the previous working folder back even when a QCOMPARE returns early.
    const auto restore = qScopeGuard([&previousFolder] { QDir::setCurrent(previousFolder); });

    window.clickExport();

    const QString written = window.driven.home.path(folder + QStringLiteral("/KELV.pdf"));
    QCOMPARE(window.driven.dialogs.shown(Kind::Error), QStringList());
    QCOMPARE(window.driven.dialogs.opened, QStringList{written});
    QCOMPARE(Poppler::pageCount(written), 2);
    QCOMPARE(folderEntries(workingFolder.path()), QStringList());
    // The setting keeps the text as typed, not the folder it resolved to.
    QCOMPARE(window.driven.window->values().settings.ExportDir, typed);
}

void TestExportCommand::missingFolderReported()
{
    ExportWindow window;
    window.clickExport();
    // The first export's bytes, compared after the failed export to show the file was untouched.
    const QByteArray older = readBytes(window.exportPath());
    const QString missing = window.driven.home.path(QStringLiteral("Exports"));
    window.setExportDir(missing);
    // Cleared so that only what the failing export opens is compared below.
    window.driven.dialogs.opened.clear();

    window.clickExport();

    QCOMPARE(window.driven.dialogs.shown(Kind::Error),
             QStringList{QStringLiteral("Cannot create file \"%1/KELV.pdf\". No such file or directory.").arg(missing)});
    // The export reports the missing folder rather than creating it.
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(window.driven.dialogs.opened, QStringList());
    QCOMPARE(readBytes(window.exportPath()), older);
}

void TestExportCommand::unwritableFolderKeepsTheOldFile()
{
    // Skipped as root, since the permission change below would not stop the write.
    if (geteuid() == 0)
        QSKIP("root writes into any folder; this check needs an ordinary user");
    ExportWindow window;
    window.clickExport();
    const QByteArray older = readBytes(window.exportPath());
    const QString desktop = window.driven.home.path(QStringLiteral("Desktop"));
    // Leaves Desktop readable and enterable but not writable, so KELV.pdf cannot be replaced.
    QVERIFY(QFile::setPermissions(desktop, QFile::ReadOwner | QFile::ExeOwner));
    window.driven.dialogs.opened.clear();

    window.clickExport();

    // Write permission is restored before any check, so a failing QCOMPARE cannot leave the folder
    // unwritable for the temporary home's removal.
    QFile::setPermissions(desktop, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList errors = window.driven.dialogs.shown(Kind::Error);
    QCOMPARE(errors.size(), 1);
    // Only the start of the message is compared; the system's reason after it is not.
    QVERIFY2(errors.first().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(window.exportPath())),
             qPrintable(errors.first()));
    QCOMPARE(readBytes(window.exportPath()), older);
    QCOMPARE(folderEntries(desktop), QStringList{"KELV.pdf"});
    QCOMPARE(window.driven.dialogs.opened, QStringList());
}

void TestExportCommand::cancelKeepsTheOldFile()
{
    // Enough rows to take well over half a second, so that the progress dialog shows.
    ExportWindow window(200000);
    // A known older file that a cancelled export must leave as it was.
    writeFile(window.exportPath(), "the older export");
    window.setOpenPdf(false);
    // user records the progress dialog's caption and label.
    const ProgressCanceller user;

    window.clickExport();

    QCOMPARE(user.caption, QStringLiteral("Exporting"));
    QVERIFY2(user.label.startsWith(QLatin1String("Exporting page ")), qPrintable(user.label));
    // The 200000 rows take 8696 pages.
    QVERIFY2(user.label.endsWith(QLatin1String(" of 8696")), qPrintable(user.label));
    QCOMPARE(readBytes(window.exportPath()), QByteArray("the older export"));
    QCOMPARE(folderEntries(window.driven.home.path(QStringLiteral("Desktop"))), QStringList{"KELV.pdf"});
    // Cancelling shows no message, no question and no error.
    QCOMPARE(window.driven.dialogs.script.shown.size(), std::size_t(0));
    QCOMPARE(window.driven.dialogs.opened, QStringList());
}

// The box unticked in the Settings dialog, which is then closed: the next export asks,
// whatever the settings file held at start-up.
void TestExportCommand::followsTheSettingsDialogBox()
{
    // The settings file starts with OpenPDF=1, so only the dialog's click can turn it off.
    ProgramRun run(QByteArray("[Settings]\nShowMessage=0\nOpenPDF=1\n"));
    run.show(Controls::MMEditSettings, run.setForm());
    // The click unticks the box, which the settings file had ticked.
    run.setForm().findChild<QCheckBox *>(QStringLiteral("cbOpenPDF"))->click();
    // Closed through its window handle, as from the title bar; QTRY_VERIFY waits until it is
    // hidden.
    run.setForm().windowHandle()->close();
    QTRY_VERIFY(!run.setForm().isVisible());
    auto *entry = run.mainForm().findChild<QLineEdit *>(QLatin1String(Controls::edSNP));
    entry->setFocus();
    entry->setText(QStringLiteral("M269"));
    // Return in the entry box looks up M269, which gives the export something to write.
    QTest::keyClick(entry, Qt::Key_Return);

    run.mainForm().findChild<QPushButton *>(QLatin1String(Controls::bExport))->click();

    // The question is asked, so the unticked box took effect despite OpenPDF=1 at start-up.
    QCOMPARE(run.dialogs.shown(Kind::Question), QStringList{kExportQuestion});
    QCOMPARE(run.dialogs.opened, QStringList());
}

QTEST_MAIN(TestExportCommand)
#include "test_exportcommand.moc"
