// Start-up of the main window: finding and loading the index, the download offer when it is
// missing with the Open command as last resort, errors while loading, and the start message.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogDriver.h"

#include "core/config/Settings.h"
#include "gui/ui/MainWindow.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

using namespace MainWindowProbes;

namespace {

using Kind = ShownDialog::Kind;

// Lines are separated by bare carriage returns; the box text must match this whole string exactly.
const QString kStartMessage = QStringLiteral(
    "Type a SNP identifier in the edit control and press \"Enter\".\r\r"
    "Information about the SNP will appear in the panel and a list of downstream SNPs and their "
    "haplogroups will be displayed in the grid.\r\r"
    "This information is derived from the ISOGG Y-tree SNP Index and may not contain some newer SNPs. "
    "Check for updates by clicking on the \"Download\" button in the Settings dialog.");

// downloadAcceptedFileArrivesBeforeOk recognises the real box by comparing against this exact
// text.
const QString kAfterDownloadMessage = QStringLiteral(
    "After the file is downloaded,\rclick on the \"OK\" button.\r\r"
    "If the file does not open, navigate\rto it using the File | Open dialog.");

// The status line right-aligns the entry count in eight characters with thousands separators: "
// 20,780" here, "       0" for an empty index. The count excludes the title row, so 20,780 entries
// mean RowCount 20781.
const QString kBundledEntries = QStringLiteral("SNP-Index.csv:  20,780 entries");
const QString kSmallIndex = QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv");

// The file name is the configured SNPFileName, not always the default, as the last row of
// downloadDeclined_data shows.
QString question(const QString &fileName)
{
    return QStringLiteral("Data file \"") + fileName + QStringLiteral("\" not found\r\rDownload data file?");
}

// Where a test puts the index file before start-up.
enum class Placement { ProfileDownloads, DocumentsDownloads, FolderFromSettings, RelocatedDesktopFolders };

} // namespace

// Lets Placement be a QTest data column.
Q_DECLARE_METATYPE(Placement)

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void runsFromTheEventLoop();
    void indexFound_data();
    void indexFound();
    void startMessage_data();
    void startMessage();
    void downloadDeclined_data();
    void downloadDeclined();
    void downloadAcceptedOpenCancelled_data();
    void downloadAcceptedOpenCancelled();
    void downloadAcceptedFileArrivesBeforeOk();
    void downloadAcceptedOpenPicksFile();
    void emptyIndexFile();
    void notAFileAtIndexPath_data();
    void notAFileAtIndexPath();
    void settingsFileNotRead_data();
    void settingsFileNotRead();
};

// Building the window runs none of the start-up sequence: its boxes appear, and its index is
// read, once the event loop runs.
void TestStartup::runsFromTheEventLoop()
{
    // TestHome and ScriptedDialogs are created before the window, so its start-up sees the test
    // home and the scripted answers.
    TestHome home;
    ScriptedDialogs dialogs;
    // No index is installed, so start-up asks once about a download; false declines.
    dialogs.script.questionAnswers = {false};
    MainWindow window;

    QVERIFY(!window.hasStartedUp());
    QVERIFY(dialogs.script.shown.empty());
    // Before start-up the status line shows only "-".
    QCOMPARE(statusText(window), QStringLiteral("-"));

    waitForStartUp(window);
    QCOMPARE(dialogs.shown(Kind::Question), QStringList{question(QStringLiteral("SNP-Index.csv"))});
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:       0 entries"));
}

void TestStartup::indexFound_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<QString>("exportDir");

    const QString desktop = QStringLiteral("Desktop");
    QTest::newRow("Downloads next to Documents") << Placement::ProfileDownloads << kBundledEntries << desktop;
    QTest::newRow("Downloads inside Documents") << Placement::DocumentsDownloads << kBundledEntries << desktop;
    QTest::newRow("folder and name from the settings file")
        << Placement::FolderFromSettings << QStringLiteral("Y index 2015.csv:  20,780 entries") << desktop;
    QTest::newRow("Downloads and Desktop localized by the desktop's user folders")
        << Placement::RelocatedDesktopFolders << kBundledEntries << QStringLiteral("Bureau");
}

void TestStartup::indexFound()
{
    QFETCH(Placement, placement);
    QFETCH(QString, expectedStatus);
    QFETCH(QString, exportDir);

    TestHome home;
    // downloadDir holds where each placement expects DownloadDir to end up; it starts as the
    // profile Downloads folder.
    QString downloadDir = home.downloads();
    switch (placement) {
    case Placement::ProfileDownloads:
        home.installIndex();
        break;
    case Placement::DocumentsDownloads:
        // With the profile Downloads folder gone, the index is expected to be found in
        // Documents/Downloads.
        QVERIFY(QDir(home.downloads()).removeRecursively());
        downloadDir = home.path(QStringLiteral("Documents/Downloads"));
        QVERIFY(QDir().mkpath(downloadDir));
        QVERIFY(QFile::copy(QStringLiteral(KELV_BUNDLED_INDEX), downloadDir + QStringLiteral("/SNP-Index.csv")));
        break;
    case Placement::FolderFromSettings:
        downloadDir = home.path(QStringLiteral("Documents/KELV data"));
        QVERIFY(QDir().mkpath(downloadDir));
        // The folder is written without a trailing slash and expected back unchanged, whereas a
        // folder picked with Open is stored with one (see downloadAcceptedOpenPicksFile).
        writeFile(home.iniPath(), "[Folders]\nDownloadDir=" + downloadDir.toUtf8()
                                                + "\nSNPFileName=Y index 2015.csv\n");
        QVERIFY(QFile::copy(QStringLiteral(KELV_BUNDLED_INDEX), downloadDir + QStringLiteral("/Y index 2015.csv")));
        // A file of the default name in the default folder is not the configured one.
        writeFile(home.downloads() + QStringLiteral("/SNP-Index.csv"), "");
        break;
    case Placement::RelocatedDesktopFolders:
        // The user-dirs entry spells the folder name in UTF-8 bytes, and downloadDir below spells
        // it with Unicode escapes, so the DownloadDir comparison checks that the bytes are decoded
        // as UTF-8. The desktop entry is what moves ExportDir to Bureau.
        home.writeUserDirs("XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9" "chargements\"\n"
                           "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
        downloadDir = home.path(QStringLiteral("T\u00E9l\u00E9chargements"));
        QVERIFY(QDir().mkpath(downloadDir));
        QVERIFY(QFile::copy(QStringLiteral(KELV_BUNDLED_INDEX), downloadDir + QStringLiteral("/SNP-Index.csv")));
        break;
    }
    // Nothing is scripted because, with the index found, start-up is expected to show no dialog at
    // all.
    ScriptedDialogs dialogs;
    MainWindow window;
    waitForStartUp(window);

    QVERIFY(dialogs.script.shown.empty());
    QVERIFY(dialogs.opened.isEmpty());
    QCOMPARE(statusText(window), expectedStatus);
    QCOMPARE(window.values().settings.DownloadDir, downloadDir);
    QCOMPARE(window.values().settings.ExportDir, home.path(exportDir));

    // Loaded, normalised, titled and protected.
    const SnpGrid &index = window.indexGrid();
    // 20781 rows are the title row plus the 20,780 entries the status line counts.
    QCOMPARE(index.RowCount(), 20781);
    QCOMPARE(index.Cells(0, 0), QStringLiteral("SNP"));
    QCOMPARE(index.Cells(5, 0), QStringLiteral("Mutation"));
    QCOMPARE(index.Cells(0, 1), QStringLiteral("12f2.1"));
    // The position column comes back in display form, with a leading space and thousands
    // separators.
    QCOMPARE(index.Cells(4, 3), QStringLiteral(" 3,436,442"));
    for (int column = 0; column < 6; ++column)
        QVERIFY(index.IsColumnReadOnly(column));

    // The front grid, output commands and focus are checked only after the window has been
    // exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(gridInFrontName(window), QString(Controls::tmsGridSNP));
    QCOMPARE(outputCommandsEnabled(window), kAllDisabled);
    QCOMPARE(window.focusWidget(), window.findChild<QLineEdit *>(QString(Controls::edSNP)));
    // All five details-panel entries start empty.
    QCOMPARE(detailsPanel(window), QStringList(5));
}

void TestStartup::startMessage_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QStringList>("expectedMessages");

    // Without a settings file the message is shown, as with ShowMessage=1.
    QTest::newRow("no settings file") << QByteArray() << QStringList{kStartMessage};
    QTest::newRow("ShowMessage=1") << QByteArray("[Settings]\nShowMessage=1\n") << QStringList{kStartMessage};
    QTest::newRow("ShowMessage=0") << QByteArray("[Settings]\nShowMessage=0\n") << QStringList();
}

void TestStartup::startMessage()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QStringList, expectedMessages);

    TestHome home;
    home.installIndex();
    if (!settingsFile.isEmpty())
        writeFile(home.iniPath(), settingsFile);
    ScriptedDialogs dialogs;
    MainWindow window;
    waitForStartUp(window);
    // Shown when the window is shown, not while it is created.
    QVERIFY(dialogs.script.shown.empty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // qWait runs the event loop for 50 ms, so a message shown once the window appears is recorded
    // before the comparison.
    QTest::qWait(50);
    QCOMPARE(dialogs.shown(Kind::Information), expectedMessages);
    // Besides the expected messages, no other dialog of any kind is shown.
    QCOMPARE(dialogs.script.shown.size(), std::size_t(expectedMessages.size()));
}

void TestStartup::downloadDeclined_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QString>("inDownloads");
    QTest::addColumn<QString>("expectedQuestion");
    QTest::addColumn<QString>("expectedStatus");

    QTest::newRow("no index file") << QByteArray() << QString() << question(QStringLiteral("SNP-Index.csv"))
                                   << QStringLiteral("SNP-Index.csv:       0 entries");
    // A symbolic link under the index name that points at a missing file counts as no file: the
    // download question is asked, not an error.
    QTest::newRow("a link of the index file's name to nothing")
        << QByteArray() << QStringLiteral("dangling link") << question(QStringLiteral("SNP-Index.csv"))
        << QStringLiteral("SNP-Index.csv:       0 entries");
    // The index under the default name does not count when the settings name another file.
    QTest::newRow("settings name another file")
        << QByteArray("[Folders]\nSNPFileName=SNP-Index-2016.csv\n") << QStringLiteral("index")
        << question(QStringLiteral("SNP-Index-2016.csv")) << QStringLiteral("SNP-Index-2016.csv:       0 entries");
}

void TestStartup::downloadDeclined()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QString, inDownloads);
    QFETCH(QString, expectedQuestion);
    QFETCH(QString, expectedStatus);

    TestHome home;
    if (!settingsFile.isEmpty())
        writeFile(home.iniPath(), settingsFile);
    if (inDownloads == QStringLiteral("index"))
        home.installIndex();
    if (inDownloads == QStringLiteral("dangling link"))
        QVERIFY(QFile::link(home.path(QStringLiteral("nowhere.csv")), home.downloads() + QStringLiteral("/SNP-Index.csv")));
    ScriptedDialogs dialogs;
    // Declining ends the download flow: no page is opened and no Open dialog follows.
    dialogs.script.questionAnswers = {false};
    MainWindow window;
    waitForStartUp(window);

    QCOMPARE(dialogs.kindsShown(), QList<Kind>{Kind::Question});
    QCOMPARE(dialogs.shown(Kind::Question), QStringList{expectedQuestion});
    QVERIFY(dialogs.opened.isEmpty());
    QCOMPARE(statusText(window), expectedStatus);
    // The index grid keeps its title row with nothing loaded, so RowCount is 1, not 0; column 1 is
    // already titled "Haplogroup".
    QCOMPARE(window.indexGrid().RowCount(), 1);
    QCOMPARE(window.indexGrid().Cells(1, 0), QStringLiteral("Haplogroup"));
}

void TestStartup::downloadAcceptedOpenCancelled_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QString>("expectedAddress");

    QTest::newRow("built-in address") << QByteArray() << BuiltInDownloadURL();
    QTest::newRow("address from the settings file")
        << QByteArray("[Folders]\nDownloadURL=https://mirror.example/downloads/SNP-Index.csv\n")
        << QStringLiteral("https://mirror.example/downloads/SNP-Index.csv");
    // An empty DownloadURL falls back to the built-in address rather than opening an empty one.
    QTest::newRow("address emptied in the settings file") << QByteArray("[Folders]\nDownloadURL=\n")
                                                           << BuiltInDownloadURL();
}

void TestStartup::downloadAcceptedOpenCancelled()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QString, expectedAddress);

    TestHome home;
    if (!settingsFile.isEmpty())
        writeFile(home.iniPath(), settingsFile);
    ScriptedDialogs dialogs;
    dialogs.script.questionAnswers = {true};
    // An empty answer to the Open dialog stands for Cancel.
    dialogs.script.openFileAnswers = {QString()};
    MainWindow window;
    waitForStartUp(window);

    // Built-in and configured addresses share scheme and path tail, so these checks hold for every
    // row.
    QVERIFY(expectedAddress.startsWith(QStringLiteral("https://")));
    QVERIFY(expectedAddress.endsWith(QStringLiteral("/downloads/SNP-Index.csv")));
    QCOMPARE(dialogs.opened, QStringList{expectedAddress});
    // The flow in order: the question, a pause whose recorded text is "4000", the after-download
    // message, then the Open dialog.
    QCOMPARE(dialogs.kindsShown(), (QList<Kind>{Kind::Question, Kind::Pause, Kind::Information, Kind::OpenFile}));
    QCOMPARE(dialogs.shown(Kind::Pause), QStringList{QStringLiteral("4000")});
    QCOMPARE(dialogs.shown(Kind::Information), QStringList{kAfterDownloadMessage});
    // The Open command offers the configured folder and file name.
    QCOMPARE(dialogs.shown(Kind::OpenFile), QStringList{home.downloads() + QStringLiteral("|SNP-Index.csv")});
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:       0 entries"));
    QCOMPARE(window.indexGrid().RowCount(), 1);
    // A cancelled Open leaves DownloadDir at the profile Downloads folder.
    QCOMPARE(window.values().settings.DownloadDir, home.downloads());
}

// The file is saved to the index path while the information box is open: it is loaded
// when the box is closed, and the Open command is not offered. Real boxes, so that the file
// can appear while one of them is open.
void TestStartup::downloadAcceptedFileArrivesBeforeOk()
{
    // With these settings the only boxes recorded are the two of the download flow, as the
    // comparison below requires.
    TestHome home;
    home.writeQuietSettings();
    ScriptedDialogs recorder;
    // Clearing the script makes real boxes appear, while recorder still records the addresses
    // opened.
    Dialogs::SetScript(nullptr);
    QStringList boxes;
    // ModalDialogDriver passes each modal dialog to this callback; any dialog that is not a
    // message box is recorded by class name and closed, so an unexpected Open dialog would show up
    // in boxes and fail the comparison.
    ModalDialogDriver user([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            boxes << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        boxes << box->text();
        // The index is installed while the after-download box is still open, so the file exists by
        // the time OK is pressed.
        if (box->text() == kAfterDownloadMessage)
            home.installIndex();
        // Yes answers the download question; OK closes the after-download box.
        box->button(box->text() == kAfterDownloadMessage ? QMessageBox::Ok : QMessageBox::Yes)->click();
    });
    MainWindow window;
    waitForStartUp(window);

    QCOMPARE(boxes, (QStringList{question(QStringLiteral("SNP-Index.csv")), kAfterDownloadMessage}));
    QCOMPARE(recorder.opened, QStringList{BuiltInDownloadURL()});
    QCOMPARE(statusText(window), kBundledEntries);
    QCOMPARE(window.indexGrid().Cells(0, 1), QStringLiteral("12f2.1"));
}

// The fixture's first SNP is named like a title line; a second normalisation would drop it.
void TestStartup::downloadAcceptedOpenPicksFile()
{
    TestHome home;
    home.writeQuietSettings();
    const QString folder = home.path(QStringLiteral("Documents/Indexes"));
    QVERIFY(QDir().mkpath(folder));
    const QString picked = folder + QStringLiteral("/small-index.csv");
    QVERIFY(QFile::copy(kSmallIndex, picked));
    ScriptedDialogs dialogs;
    dialogs.script.questionAnswers = {true};
    dialogs.script.openFileAnswers = {picked};
    MainWindow window;
    waitForStartUp(window);

    QCOMPARE(dialogs.kindsShown(), (QList<Kind>{Kind::Question, Kind::Pause, Kind::Information, Kind::OpenFile}));
    // A folder picked through Open is stored with a trailing slash, and the file name is stored
    // separately.
    QCOMPARE(window.values().settings.DownloadDir, folder + u'/');
    QCOMPARE(window.values().settings.SNPFileName, QStringLiteral("small-index.csv"));
    // Four entries: the first line, though it looks like a title, is kept as an entry, as the
    // Cells(0, 1) check confirms.
    QCOMPARE(statusText(window), QStringLiteral("small-index.csv:       4 entries"));
    QCOMPARE(window.indexGrid().Cells(0, 1), QStringLiteral("SNP-A1"));

    // The same rows as File | Open gives in a window that started with no index.
    ScriptedDialogs laterDialogs;
    laterDialogs.script.openFileAnswers = {picked};
    MainWindow other;
    waitForStartUp(other);
    // Only the title row before Open is used.
    QCOMPARE(other.indexGrid().RowCount(), 1);
    trigger(other, Controls::MMFileOpen);
    QCOMPARE(rowsOf(window.indexGrid()), rowsOf(other.indexGrid()));
    QCOMPARE(statusText(other), statusText(window));
}

void TestStartup::emptyIndexFile()
{
    TestHome home;
    home.writeQuietSettings();
    // A zero-byte file at the default index path.
    writeFile(home.downloads() + QStringLiteral("/SNP-Index.csv"), "");
    ScriptedDialogs dialogs;
    MainWindow window;
    waitForStartUp(window);

    // Reported, and start-up goes on with an empty index.
    QCOMPARE(dialogs.kindsShown(), QList<Kind>{Kind::Error});
    QCOMPARE(dialogs.shown(Kind::Error), QStringList{QStringLiteral("File is empty.")});
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:       0 entries"));
    QCOMPARE(window.indexGrid().RowCount(), 1);
    // Titles are still written into the empty index.
    QCOMPARE(window.indexGrid().Cells(0, 0), QStringLiteral("SNP"));
    QCOMPARE(outputCommandsEnabled(window), kAllDisabled);
}

void TestStartup::notAFileAtIndexPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("It is a folder.");
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("It is a named pipe.");
    QTest::newRow("link to itself") << QStringLiteral("loop")
                                    << QStringLiteral("It is a symbolic link that leads back to itself.");
}

// Something at the index path that is no file is named for what it is, instead of the
// question that calls the file missing; start-up then goes on with an empty index, without
// ever opening it (a named pipe would block the program).
void TestStartup::notAFileAtIndexPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    TestHome home;
    home.writeQuietSettings();
    const QString indexPath = home.downloads() + QStringLiteral("/SNP-Index.csv");
    // Each kind puts something other than a regular file at the index path: a folder, a named pipe
    // with mode 0600, or a link.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(indexPath));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(indexPath).constData(), 0600), 0);
    // Linking the path to itself makes a link that resolves only to itself.
    if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(indexPath, indexPath));
    ScriptedDialogs dialogs;
    MainWindow window;
    waitForStartUp(window);

    QCOMPARE(dialogs.kindsShown(), QList<Kind>{Kind::Error});
    QCOMPARE(dialogs.shown(Kind::Error),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2").arg(indexPath, reason)});
    // No download page is opened, unlike the case of a missing file.
    QVERIFY(dialogs.opened.isEmpty());
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:       0 entries"));
    QCOMPARE(window.indexGrid().RowCount(), 1);
    QCOMPARE(window.indexGrid().Cells(0, 0), QStringLiteral("SNP"));
}

void TestStartup::settingsFileNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // Reasons carry no trailing period; the notice text adds one after the reason.
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("It is a named pipe");
    QTest::newRow("larger than 1 MB") << QStringLiteral("large") << QStringLiteral("It is larger than 1 MB");
}

// A settings file that cannot be a settings file is not read: start-up says why and goes on
// with the defaults (its index, its start message), without waiting on a named pipe.
void TestStartup::settingsFileNotRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    TestHome home;
    home.installIndex();
    // The settings folder must exist before a pipe or file can be created at the settings path.
    QVERIFY(QDir().mkpath(QFileInfo(home.iniPath()).path()));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(home.iniPath()).constData(), 0600), 0);
    if (kind == QLatin1String("large"))
        writeFile(home.iniPath(), "[Settings]\nShowMessage=0\n" + QByteArray(1 << 20, ';'));
    ScriptedDialogs dialogs;
    MainWindow window;
    waitForStartUp(window);
    window.show();

    const QString notice = QStringLiteral("Settings file \"%1\" not read. %2. The default settings are used.")
                               .arg(home.iniPath(), reason);
    // QTRY_COMPARE keeps running the event loop until both boxes have appeared: the notice first,
    // then the start message.
    QTRY_COMPARE(dialogs.shown(Kind::Information), (QStringList{notice, kStartMessage}));
    // No third dialog appears.
    QCOMPARE(dialogs.script.shown.size(), std::size_t(2));
    // The index still loads from the default place.
    QCOMPARE(statusText(window), kBundledEntries);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
