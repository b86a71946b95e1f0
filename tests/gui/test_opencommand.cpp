// File | Open: loading another index file into the index grid, what the file dialog offers,
// and what stays when there is nothing to load or the file cannot be loaded.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogDriver.h"

#include "gui/ui/MainWindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

using namespace MainWindowProbes;

namespace {

using Kind = ShownDialog::Kind;

const QString kSmallIndex = QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv");
constexpr int kBundledRows = 20781;

// The window on the bundled index with M269 looked up, so that a downstream list is in front.
struct WindowWithList : DrivenWindow
{
    WindowWithList() { lookUp(QStringLiteral("M269")); }
};

} // namespace

class TestOpenCommand : public QObject
{
    Q_OBJECT

private slots:
    void nothingToOpen_data();
    void nothingToOpen();
    void anotherIndexWhileListShown();
    void dialogOffersFolderAndLastChoice();
    void fileDialogSettings();
};

void TestOpenCommand::nothingToOpen_data()
{
    QTest::addColumn<QString>("answer");
    // The file written at the answer's path first, unless null.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("cancelled") << QString() << QByteArray() << QStringList();
    QTest::newRow("typed name of a missing file") << QStringLiteral("Downloads/missing.csv") << QByteArray() << QStringList();
    QTest::newRow("a folder") << QStringLiteral("Documents") << QByteArray() << QStringList();
    // A file that cannot be loaded is reported and changes nothing either: the loaded index
    // with its titles and the configured file stay.
    const QStringList emptyFile{QStringLiteral("File is empty.")};
    QTest::newRow("empty file") << QStringLiteral("Documents/bad.csv") << QByteArray("") << emptyFile;
    QTest::newRow("byte-order mark only") << QStringLiteral("Documents/bad.csv") << QByteArray("\xEF\xBB\xBF") << emptyFile;
}

void TestOpenCommand::nothingToOpen()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, errors);

    WindowWithList shown;
    MainWindow &window = *shown.window;
    const WindowView before = viewOf(window);
    QVERIFY(before.status.startsWith(QStringLiteral("SNP Count: ")));
    QCOMPARE(before.gridInFront, QString(Controls::tmsGrid));
    QCOMPARE(before.outputsEnabled, kAllEnabled);
    if (!bytes.isNull())
        writeFile(shown.home.path(answer), bytes);
    shown.dialogs.script.openFileAnswers = {answer.isEmpty() ? answer : shown.home.path(answer)};
    trigger(window, Controls::MMFileOpen);

    QCOMPARE(shown.dialogs.shown(Kind::OpenFile).size(), 1);
    QCOMPARE(shown.dialogs.shown(Kind::Error), errors);
    QCOMPARE(shown.dialogs.script.shown.size(), std::size_t(1 + errors.size()));
    QCOMPARE(viewOf(window), before);
    QCOMPARE(shown.tmsGridSNP()->model()->rowCount(), kBundledRows - 1);
    QVERIFY(!window.indexGrid().IsUpdating());
    QCOMPARE(window.values().settings.DownloadDir, shown.home.downloads());
    QCOMPARE(window.values().settings.SNPFileName, QStringLiteral("SNP-Index.csv"));

    // The next lookup works on the kept index.
    shown.lookUp(QStringLiteral("L21"));
    QCOMPARE(shown.label(Controls::lblHaplo)->text(), QStringLiteral("Haplogroup: R1b1a2a1a2c"));
}

void TestOpenCommand::anotherIndexWhileListShown()
{
    WindowWithList shown;
    MainWindow &window = *shown.window;
    const int listRows = window.resultGrid().RowCount();
    QVERIFY(listRows > 2);
    QCOMPARE(gridInFrontName(window), QString(Controls::tmsGrid));
    const QString folder = shown.home.path(QStringLiteral("Documents/Indexes"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(kSmallIndex, folder + QStringLiteral("/small-index.csv")));
    shown.dialogs.script.openFileAnswers = {folder + QStringLiteral("/small-index.csv")};
    trigger(window, Controls::MMFileOpen);

    QCOMPARE(shown.dialogs.shown(Kind::Error), QStringList());
    QCOMPARE(statusText(window), QStringLiteral("small-index.csv:       4 entries"));
    QCOMPARE(window.values().settings.DownloadDir, folder + u'/');
    QCOMPARE(window.values().settings.SNPFileName, QStringLiteral("small-index.csv"));
    QCOMPARE(gridInFrontName(window), QString(Controls::tmsGridSNP));
    QCOMPARE(detailsPanel(window), QStringList(5));
    QCOMPARE(outputCommandsEnabled(window), kAllDisabled);
    QCOMPARE(window.findChild<QLineEdit *>(QString(Controls::edSNP))->text(), QString());
    // The old list stays out of sight behind the index.
    QCOMPARE(window.resultGrid().RowCount(), listRows);

    // Loaded and normalised: note and title lines and the row without a haplogroup gone,
    // blanks trimmed, positions written with thousands separators.
    QCOMPARE(rowsOf(window.indexGrid()),
             (QStringList{
                 QStringLiteral("SNP|Haplogroup|Other Names|rs-number|Location|Mutation"),
                 QStringLiteral("SNP-A1|R1b1|A1.1; A1.2|rs100| 2,887,824|C->T"),
                 QStringLiteral("M269|R1b1a2|S3; PF6517|rs9786153|22,739,367|T->C"),
                 QStringLiteral("L21|R1b1a2a1a2c|M529; S145|rs11799226|15,654,428|C->G"),
                 QStringLiteral("Z290|R1b1a2a1a2c1|||19,586,656..19,586,657|G -> A"),
             }));

    // The next lookup works on the new index.
    shown.lookUp(QStringLiteral("L21"));
    QCOMPARE(statusText(window), QStringLiteral("SNP Count: 2"));
    QCOMPARE(gridInFrontName(window), QString(Controls::tmsGrid));
}

// The dialog opens in DownloadDir and offers the configured name first, then the path last
// chosen, whether or not a file was there.
void TestOpenCommand::dialogOffersFolderAndLastChoice()
{
    WindowWithList shown;
    const QString folder = shown.home.path(QStringLiteral("Documents/Indexes"));
    QVERIFY(QDir().mkpath(folder));
    const QString picked = folder + QStringLiteral("/small-index.csv");
    QVERIFY(QFile::copy(kSmallIndex, picked));
    const QString missing = shown.home.path(QStringLiteral("Desktop/missing.csv"));
    shown.dialogs.script.openFileAnswers = {QString(), picked, missing};
    for (int open = 0; open < 4; ++open)
        trigger(*shown.window, Controls::MMFileOpen);

    const QString downloads = shown.home.downloads();
    QCOMPARE(shown.dialogs.shown(Kind::OpenFile), (QStringList{
                                                      downloads + QStringLiteral("|SNP-Index.csv"),
                                                      downloads + QStringLiteral("|SNP-Index.csv"),
                                                      folder + QStringLiteral("/|") + picked,
                                                      folder + QStringLiteral("/|") + missing,
                                                  }));
}

// The real file dialog: its title, filters, default extension, folder, file name and one
// file at a time.
void TestOpenCommand::fileDialogSettings()
{
    TestHome home;
    home.installIndex();
    home.writeQuietSettings();
    MainWindow window;
    waitForStartUp(window);
    window.show();

    QStringList seen;
    ModalDialogDriver user([&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        if (!fileDialog) {
            seen << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        seen << fileDialog->windowTitle() << fileDialog->nameFilters().join(u';') << fileDialog->defaultSuffix()
             << fileDialog->directory().absolutePath() << fileDialog->selectedFiles().join(u';')
             << (fileDialog->fileMode() == QFileDialog::ExistingFiles ? "many files" : "one file");
        fileDialog->reject();
    });
    trigger(window, Controls::MMFileOpen);

    QCOMPARE(seen, (QStringList{
                       QStringLiteral("Y-DNA SNP Index file"),
                       QStringLiteral("Comma-separated values (*.csv);All Files (*)"),
                       QStringLiteral("csv"),
                       home.downloads(),
                       home.downloads() + QStringLiteral("/SNP-Index.csv"),
                       QStringLiteral("one file"),
                   }));
    QCOMPARE(statusText(window), QStringLiteral("SNP-Index.csv:  20,780 entries"));
}

QTEST_MAIN(TestOpenCommand)
#include "test_opencommand.moc"
