// The Settings dialog of the running program: its controls, the check boxes acting at once,
// Ok and the export folder, the download address, what every closing writes to the settings
// file, a write that fails, and the end of the program while the dialog is open.
#include "support/ControlNames.h"
#include "support/FixtureFiles.h"
#include "support/ProgramDriver.h"

#include "core/config/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <unistd.h>

namespace {

using Kind = ShownDialog::Kind;

enum class Closing { OkButton, CloseButton, EscapeInAddressBox, AltO };

enum class Ending { FileExit, AltF4, CloseButton };

// How the settings file is kept from being written.
enum class Refusal { ReadOnlyFolder, FileInFolderPlace };

// Finds a child of the Settings dialog by object name, filtered to type T, so a control of another
// class counts as missing. A missing control stops the whole test program through qFatal instead
// of failing one row, since every later step would dereference it. The default T of QWidget serves
// the checks that need only geometry, visibility or focus.
template<typename T = QWidget>
T *dialogControl(const ProgramRun &run, const char *name)
{
    T *control = run.setForm().findChild<T *>(QLatin1String(name));
    if (!control)
        qFatal("the Settings dialog has no %s", name);
    return control;
}

// Takes the name as a QString because the data rows hold names that way. The qPrintable buffer
// lives until the end of the full expression, which covers both the lookup and the qFatal message.
QCheckBox *checkBox(const ProgramRun &run, const QString &name)
{
    return dialogControl<QCheckBox>(run, qPrintable(name));
}

// Clicks the box where the user does: on its square.
void tick(QCheckBox *box)
{
    // initFrom copies the box's rectangle, state and direction into the option, so subElementRect
    // gives the indicator square for the style in use. Clicking its centre hits the square itself,
    // while QTest's default click point, the widget's centre, can land on the label text.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
}

// Each case closes the dialog by a different route. Callers check visibility afterwards, with QTRY
// where the route can act after an event-loop turn, as with Alt+O.
void close(const ProgramRun &run, Closing closing)
{
    SettingsDialog &dialog = run.setForm();
    switch (closing) {
    case Closing::OkButton:
        QTest::mouseClick(dialogControl<QPushButton>(run, Controls::bOk), Qt::LeftButton);
        break;
    case Closing::CloseButton:
        // What the window system does for the close button of the title bar.
        dialog.windowHandle()->close();
        break;
    // Focus is set first so the key starts in the address box, as a user's would. The rows then
    // show that Escape pressed there still closes the dialog.
    case Closing::EscapeInAddressBox: {
        auto *address = dialogControl<QLineEdit>(run, Controls::edDownloadURL);
        address->setFocus();
        QTest::keyClick(address, Qt::Key_Escape);
        break;
    }
    // The key goes to whatever has focus; Alt+O is the access key of the "&Ok" button, so Qt's
    // shortcut handling, not the focused control, decides what is clicked.
    case Closing::AltO:
        QTest::keyClick(dialog.focusWidget(), Qt::Key_O, Qt::AltModifier);
        break;
    }
}

// Builds the exact bytes expected after the first closing of a run started without a settings
// file: folder defaults under the test home, the built-in download address, then the given
// [Settings] lines. It is compared whole, so key order and line layout must match what the program
// writes.
QByteArray firstRunFile(const TestHome &home, const QByteArray &settings)
{
    const QByteArray root = home.path().toUtf8();
    return "[Folders]\n"
           "AppDataDir=" + root + "/.config/Dunmarrow/KELV\n"
           "DownloadDir=" + root + "/Downloads\n"
           "ExportDir=" + root + "/Desktop\n"
           "SNPFileName=SNP-Index.csv\n"
           "DownloadURL=" + BuiltInDownloadURL().toUtf8() + "\n"
           "\n"
           "[Settings]\n" + settings;
}

// Maps a key name from the data rows to its field. Any name other than ShowMessage or WordWrap
// falls through to OpenPDF, so only the three keys used in the rows give a meaningful answer.
bool settingOf(const SettingsValues &settings, const QString &key)
{
    if (key == QLatin1String("ShowMessage"))
        return settings.ShowMessage;
    if (key == QLatin1String("WordWrap"))
        return settings.WordWrap;
    return settings.OpenPDF;
}

} // namespace

// Needed so these enums can be columns of QTest data tables through addColumn and QFETCH.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Refusal)

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void controls();
    void firstClosingWritesEveryKey_data();
    void firstClosingWritesEveryKey();
    void checkBoxActsAtOnceAndIsKept_data();
    void checkBoxActsAtOnceAndIsKept();
    void exportFolderOnlyByOk();
    void downloadAddress_data();
    void downloadAddress();
    void emptiedAddressStandsForBuiltIn();
    void addressShowsItsStart();
    void fileLabelsFollowOpenAndOnlyANewShowing();
    void writeRefusedThenClosingAgainLeaves_data();
    void writeRefusedThenClosingAgainLeaves();
    void endingTheProgramWritesNothing_data();
    void endingTheProgramWritesNothing();
};

void TestSettingsDialog::controls()
{
    ProgramRun run;
    SettingsDialog &dialog = run.setForm();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.objectName(), QStringLiteral("TSetForm"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    // An exact size, checked before the dialog is ever shown, so it is the size the dialog is
    // built with.
    QCOMPARE(dialog.size(), QSize(305, 319));

    const QList<std::pair<const char *, QString>> texts{
        {Controls::lblDataPath, "Data file path:"},
        {Controls::lblFileName, "Data file name:"},
        {Controls::lblDownload, "Set to not visible"},
        {Controls::lblDownloadURL, "Data file URL:"},
        {Controls::Label1, "File Export Destination:"},
    };
    for (const auto &[name, text] : texts)
        QCOMPARE(dialogControl<QLabel>(run, name)->text(), text);
    QCOMPARE(dialogControl<QCheckBox>(run, Controls::cbShowMsg)->text(), QStringLiteral("Show Start Message"));
    QCOMPARE(dialogControl<QCheckBox>(run, Controls::cbWordWrap)->text(), QStringLiteral("Word Wrap"));
    QCOMPARE(dialogControl<QCheckBox>(run, Controls::cbOpenPDF)->text(), QStringLiteral("Open PDF Files"));
    QCOMPARE(dialogControl<QPushButton>(run, Controls::bDownload)->text(), QStringLiteral("&Download SNP File"));
    QCOMPARE(dialogControl<QPushButton>(run, Controls::bOk)->text(), QStringLiteral("&Ok"));
    QCOMPARE(dialogControl<QLineEdit>(run, Controls::edExportDir)->text(), run.home.path(QStringLiteral("Desktop")));

    run.show(Controls::MMEditSettings, dialog);
    // The label has text yet is hidden once the dialog is shown, so the check comes after
    // run.show.
    QVERIFY(dialogControl(run, Controls::lblDownload)->isHidden());
    // Download on the left, Ok on the right of the same line.
    const QRect download = dialogControl(run, Controls::bDownload)->geometry();
    const QRect ok = dialogControl(run, Controls::bOk)->geometry();
    QCOMPARE(ok.top(), download.top());
    QVERIFY(ok.left() > download.right());

    // The two file labels are blue and stretch with the dialog's width; Ok stays at the right.
    auto *dataPath = dialogControl<QLabel>(run, Controls::lblCurDataPath);
    auto *fileName = dialogControl<QLabel>(run, Controls::lblCurFileName);
    QCOMPARE(dataPath->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(fileName->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Widening by 120 pixels must widen both labels by exactly 120, and Ok's gap to the right edge
    // must not change, which shows the button is anchored to the right. QTRY is used because the
    // layout is redone only when events are processed.
    const int labelWidth = dataPath->width();
    const int okRightGap = dialog.width() - ok.right();
    dialog.resize(dialog.width() + 120, dialog.height());
    QTRY_COMPARE(dataPath->width(), labelWidth + 120);
    QCOMPARE(fileName->width(), labelWidth + 120);
    QCOMPARE(dialog.width() - dialogControl(run, Controls::bOk)->geometry().right(), okRightGap);

    // Tab from the first control runs through the given order and comes back round.
    QCOMPARE(QApplication::focusWidget(), dialogControl(run, Controls::bOk));
    QStringList visited;
    // Seven steps for the seven focusable controls; after the seventh Tab, focus must be back on
    // bOk, so the cycle closes without stopping on any other widget.
    for (int step = 0; step < 7; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"bOk", "cbWordWrap", "cbShowMsg", "bDownload", "edExportDir", "edDownloadURL",
                                   "cbOpenPDF"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bOk"));
}

void TestSettingsDialog::firstClosingWritesEveryKey_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("Ok") << Closing::OkButton;
    QTest::newRow("close button") << Closing::CloseButton;
    QTest::newRow("Escape in an edit box") << Closing::EscapeInAddressBox;
    QTest::newRow("Alt+O") << Closing::AltO;
}

void TestSettingsDialog::firstClosingWritesEveryKey()
{
    QFETCH(Closing, closing);

    // std::nullopt starts the program with no settings file. The start then shows exactly one
    // information box, and nothing is written until the dialog closes.
    ProgramRun run(std::nullopt);
    QCOMPARE(run.dialogs.shown(Kind::Information).size(), 1);
    QVERIFY(!QFile::exists(run.home.iniPath()));
    run.show(Controls::MMEditSettings, run.setForm());
    close(run, closing);

    // QTRY because some closings, such as Alt+O, act a moment after the key press.
    QTRY_VERIFY(!run.setForm().isVisible());
    QCOMPARE(run.dialogs.shown(Kind::Error), QStringList());
    // Whichever way the first closing happens, every key is written, with the defaults ShowMessage
    // on, WordWrap off and OpenPDF on.
    QCOMPARE(run.settingsFile(), firstRunFile(run.home, "ShowMessage=1\nWordWrap=0\nOpenPDF=1\n"));
}

void TestSettingsDialog::checkBoxActsAtOnceAndIsKept_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("before");

    // The before values are the defaults the first-run file shows.
    QTest::newRow("Show Start Message") << "cbShowMsg" << "ShowMessage" << true;
    QTest::newRow("Word Wrap") << "cbWordWrap" << "WordWrap" << false;
    QTest::newRow("Open PDF Files") << "cbOpenPDF" << "OpenPDF" << true;
}

// The click changes the value at once; the close button writes it; the box keeps its state
// at the next showing and the next start reads the value back.
void TestSettingsDialog::checkBoxActsAtOnceAndIsKept()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(bool, before);

    ProgramRun run(std::nullopt);
    run.show(Controls::MMEditSettings, run.setForm());
    QCOMPARE(checkBox(run, box)->isChecked(), before);
    QCOMPARE(run.setForm().openPdfFiles(), true);

    // The tick changes the main window's value at once, before any closing. Of the three boxes,
    // only OpenPDF changes the dialog's openPdfFiles, and the file is still unwritten.
    tick(checkBox(run, box));
    QCOMPARE(settingOf(run.mainForm().values().settings, key), !before);
    QCOMPARE(run.setForm().openPdfFiles(), key == QLatin1String("OpenPDF") ? !before : true);
    QVERIFY(!QFile::exists(run.home.iniPath()));

    close(run, Closing::CloseButton);
    QVERIFY(!run.setForm().isVisible());
    // For example, ShowMessage ticked off from true gives the line "ShowMessage=0".
    const QString line = key + u'=' + (before ? u'0' : u'1');
    QVERIFY2(QString::fromUtf8(run.settingsFile()).split(u'\n').contains(line), qPrintable(line));

    run.show(Controls::MMEditSettings, run.setForm());
    QCOMPARE(checkBox(run, box)->isChecked(), !before);
    close(run, Closing::CloseButton);

    // The restart reads the file back, so the new value must survive a fresh start, both in the
    // main window's values and in the box.
    run.restart();
    QCOMPARE(settingOf(run.mainForm().values().settings, key), !before);
    QCOMPARE(checkBox(run, box)->isChecked(), !before);
    // The start message shows only while Show Start Message is ticked.
    const bool startMessage = key == QLatin1String("ShowMessage") ? !before : true;
    QCOMPARE(run.dialogs.shown(Kind::Information).size(), startMessage ? 1 : 0);
}

void TestSettingsDialog::exportFolderOnlyByOk()
{
    ProgramRun run;
    const QString desktop = run.home.path(QStringLiteral("Desktop"));
    const QString typed = run.home.path(QStringLiteral("Documents/Exports"));
    run.show(Controls::MMEditSettings, run.setForm());
    auto *exportDir = dialogControl<QLineEdit>(run, Controls::edExportDir);
    exportDir->setFocus();
    exportDir->selectAll();
    QTest::keyClicks(exportDir, typed);

    // The close button does not apply the typed folder: the values and the file keep Desktop.
    close(run, Closing::CloseButton);
    QCOMPARE(run.mainForm().values().settings.ExportDir, desktop);
    QVERIFY(run.settingsFile().contains("\nExportDir=" + desktop.toUtf8() + '\n'));

    run.show(Controls::MMEditSettings, run.setForm());
    // The box still holds the typed text at the next showing, and only Ok then applies and writes
    // it.
    QCOMPARE(exportDir->text(), typed);
    close(run, Closing::OkButton);
    QCOMPARE(run.mainForm().values().settings.ExportDir, typed);
    QVERIFY(run.settingsFile().contains("\nExportDir=" + typed.toUtf8() + '\n'));
}

void TestSettingsDialog::downloadAddress_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("startupAddress");
    QTest::addColumn<QString>("written");

    const QString builtIn = BuiltInDownloadURL();
    const QString saved = QStringLiteral("https://mirror.dunmarrow.example/downloads/SNP-Index.csv");
    const QString typed = QStringLiteral("https://typed.example/downloads/SNP-Index.csv");
    const QByteArray savedFile = "[Folders]\nDownloadURL=" + saved.toUtf8() + "\n[Settings]\nShowMessage=0\n";

    // kQuietSettings holds no DownloadURL, so these runs start with the built-in address. A null
    // typed value marks a row where the box is left alone.
    QTest::newRow("built-in, left alone") << ProgramRun::kQuietSettings << QString() << builtIn << builtIn;
    QTest::newRow("saved, left alone") << savedFile << QString() << saved << saved;
    QTest::newRow("built-in, another typed") << ProgramRun::kQuietSettings << typed << builtIn << typed;
    QTest::newRow("saved, another typed") << savedFile << typed << saved << typed;
}

// Download opens the address read at start-up, whatever the box holds; a closing writes the
// box, which starts with the saved address, so an untouched box keeps the user's address.
void TestSettingsDialog::downloadAddress()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QString, typed);
    QFETCH(QString, startupAddress);
    QFETCH(QString, written);

    ProgramRun run(settingsFile);
    run.show(Controls::MMEditSettings, run.setForm());
    auto *address = dialogControl<QLineEdit>(run, Controls::edDownloadURL);
    QCOMPARE(address->text(), startupAddress);
    // isNull, not isEmpty, separates the rows left alone, which carry QString(), from rows that
    // type an address.
    if (!typed.isNull())
        address->setText(typed);

    QTest::mouseClick(dialogControl<QPushButton>(run, Controls::bDownload), Qt::LeftButton);
    // Download opens the address read at start-up even when the box holds another, and the dialog
    // stays open afterwards.
    QCOMPARE(run.dialogs.opened, QStringList{startupAddress});
    QVERIFY(run.setForm().isVisible());

    close(run, Closing::OkButton);
    QVERIFY(run.settingsFile().contains("\nDownloadURL=" + written.toUtf8() + '\n'));
    // Ok writes the box's address to the file, but the running program keeps using the start-up
    // address until the next start.
    QCOMPARE(run.mainForm().values().settings.DownloadURL, startupAddress);

    // The next start reads the address back and Download (Alt+D) opens it.
    run.restart();
    run.show(Controls::MMEditSettings, run.setForm());
    QCOMPARE(dialogControl<QLineEdit>(run, Controls::edDownloadURL)->text(), written);
    // Alt+D is the access key of "&Download SNP File"; it is sent to the focused control, as with
    // Alt+O.
    QTest::keyClick(run.setForm().focusWidget(), Qt::Key_D, Qt::AltModifier);
    // An access key clicks its button a moment later.
    QTRY_COMPARE(run.dialogs.opened.size(), 2);
    QCOMPARE(run.dialogs.opened.last(), written);
}

// An emptied address box stands for the built-in address: the box shows it greyed and
// Download opens it, while the file keeps the address as the user left it, empty.
void TestSettingsDialog::emptiedAddressStandsForBuiltIn()
{
    ProgramRun run;
    run.show(Controls::MMEditSettings, run.setForm());
    // The built-in address is the placeholder, shown greyed only while the box is empty.
    QCOMPARE(dialogControl<QLineEdit>(run, Controls::edDownloadURL)->placeholderText(), BuiltInDownloadURL());
    dialogControl<QLineEdit>(run, Controls::edDownloadURL)->clear();
    close(run, Closing::OkButton);
    // The emptied box is written as an empty value rather than replaced by the built-in address.
    QVERIFY(run.settingsFile().contains("\nDownloadURL=\n"));

    run.restart();
    run.show(Controls::MMEditSettings, run.setForm());
    auto *address = dialogControl<QLineEdit>(run, Controls::edDownloadURL);
    QCOMPARE(address->text(), QString());
    QCOMPARE(address->placeholderText(), BuiltInDownloadURL());
    QTest::mouseClick(dialogControl<QPushButton>(run, Controls::bDownload), Qt::LeftButton);
    // Even though the saved address is empty, Download opens the built-in one.
    QCOMPARE(run.dialogs.opened, QStringList{BuiltInDownloadURL()});
}

// An address wider than its box shows its start, "https://", at every showing.
void TestSettingsDialog::addressShowsItsStart()
{
    const QByteArray longAddress = "https://mirror.dunmarrow.example/genealogy/y-dna/isogg/2015/downloads/SNP-Index.csv";
    ProgramRun run("[Folders]\nDownloadURL=" + longAddress + "\n[Settings]\nShowMessage=0\n");
    auto *address = dialogControl<QLineEdit>(run, Controls::edDownloadURL);
    for (int showing = 0; showing < 2; ++showing) {
        run.show(Controls::MMEditSettings, run.setForm());
        // A precondition: unless the text is wider than the box, the check of the left edge below
        // would prove nothing.
        QVERIFY(address->fontMetrics().horizontalAdvance(address->text()) > address->width());
        // The character at the box's left edge is the address's first.
        QCOMPARE(address->cursorPositionAt(QPoint(0, address->height() / 2)), 0);
        // Moving the cursor to the end scrolls the text. The second showing must therefore reset
        // the view itself, rather than just keep the first showing's unchanged state.
        address->end(false);
        close(run, Closing::CloseButton);
    }
}

// The labels are filled when the dialog is shown: Edit | Settings on an open dialog only
// brings it to the front; a new showing after File | Open names the new folder and file.
void TestSettingsDialog::fileLabelsFollowOpenAndOnlyANewShowing()
{
    ProgramRun run;
    run.show(Controls::MMEditSettings, run.setForm());
    auto *dataPath = dialogControl<QLabel>(run, Controls::lblCurDataPath);
    auto *fileName = dialogControl<QLabel>(run, Controls::lblCurFileName);
    QCOMPARE(dataPath->text(), run.home.downloads());
    QCOMPARE(fileName->text(), QStringLiteral("SNP-Index.csv"));

    const QString folder = run.home.path(QStringLiteral("Documents/Indexes"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(KELV_TEST_DATA_DIR "/small-index.csv"), folder + QStringLiteral("/y2015.csv")));
    run.dialogs.script.openFileAnswers = {folder + QStringLiteral("/y2015.csv")};
    run.trigger(Controls::MMFileOpen);
    QCOMPARE(run.dialogs.shown(Kind::Error), QStringList());

    // Showing while the dialog is already open only brings it to the front, so the labels still
    // name the old folder and file.
    run.show(Controls::MMEditSettings, run.setForm());
    QCOMPARE(dataPath->text(), run.home.downloads());
    QCOMPARE(fileName->text(), QStringLiteral("SNP-Index.csv"));

    close(run, Closing::CloseButton);
    run.show(Controls::MMEditSettings, run.setForm());
    // After a closing and a new showing, the labels name the opened file's folder, with a trailing
    // slash, and its file name.
    QCOMPARE(dataPath->text(), folder + u'/');
    QCOMPARE(fileName->text(), QStringLiteral("y2015.csv"));
    close(run, Closing::OkButton);
    // Ok writes the new folder, slash included, and the new file name.
    QVERIFY(run.settingsFile().contains("\nDownloadDir=" + folder.toUtf8() + "/\n"));
    QVERIFY(run.settingsFile().contains("\nSNPFileName=y2015.csv\n"));
}

void TestSettingsDialog::writeRefusedThenClosingAgainLeaves_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<Closing>("closingAgain");

    QTest::newRow("read-only folder, close button") << Refusal::ReadOnlyFolder << Closing::CloseButton;
    QTest::newRow("read-only folder, Ok") << Refusal::ReadOnlyFolder << Closing::OkButton;
    QTest::newRow("file in the folder's place, close button") << Refusal::FileInFolderPlace << Closing::CloseButton;
    QTest::newRow("file in the folder's place, Escape") << Refusal::FileInFolderPlace << Closing::EscapeInAddressBox;
    QTest::newRow("file in the folder's place, Ok") << Refusal::FileInFolderPlace << Closing::OkButton;
}

// A closing whose write fails keeps the dialog open and says how to leave it; the next
// closing leaves without writing, the choices in effect; the closing after the next showing
// writes again. Root may write anywhere, so ctest runs this program as nobody where it can.
void TestSettingsDialog::writeRefusedThenClosingAgainLeaves()
{
    QFETCH(Refusal, refusal);
    QFETCH(Closing, closingAgain);
    // Only the read-only row is skipped for root. A file in the folder's place stops any user,
    // because nothing can be created inside a plain file.
    if (refusal == Refusal::ReadOnlyFolder && geteuid() == 0)
        QSKIP("Running as root, whom file permissions do not stop; ctest runs this test as nobody "
              "when nobody can reach the build folder.");

    ProgramRun run(std::nullopt);
    // The folder that holds the settings file; each refusal is set up on this folder.
    const QString folder = QFileInfo(run.home.iniPath()).absolutePath();
    // Restores owner permissions, removes a file standing where the folder belongs, and recreates
    // the folder. It works from either refusal, so it serves both the scope guard and the explicit
    // call further down.
    const auto mend = [&folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo(folder).isFile())
            QFile::remove(folder);
        QDir().mkpath(folder);
    };
    // The guard runs mend when the scope ends, including an early return from a failed QVERIFY, so
    // the test home can still be cleaned up.
    const auto restore = qScopeGuard(mend);
    if (refusal == Refusal::ReadOnlyFolder) {
        // Read and execute without write: the folder can be listed, but no file can be created in
        // it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // The folder is replaced by an empty file of the same name, so the settings file's parent
        // is not a directory.
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "");
    }

    run.show(Controls::MMEditSettings, run.setForm());
    tick(dialogControl<QCheckBox>(run, Controls::cbShowMsg));
    dialogControl<QLineEdit>(run, Controls::edExportDir)->setText(QStringLiteral("/srv/exports"));
    // The tick and the new export folder are applied before the write fails, which the values
    // checked below show.
    close(run, Closing::OkButton);

    QVERIFY(run.setForm().isVisible());
    QCOMPARE(run.dialogs.shown(Kind::Error),
             QStringList{QStringLiteral("Unable to write to ") + run.home.iniPath()
                         + QStringLiteral(".\r\rClose the dialog again to leave it without saving: the settings "
                                          "stay in effect until the program ends.")});
    QCOMPARE(run.mainForm().values().settings.ExportDir, QStringLiteral("/srv/exports"));
    QCOMPARE(run.mainForm().values().settings.ShowMessage, false);

    // The second closing leaves without writing. The error count stays at one, no file appears,
    // and the choices stay in effect in both the values and the box.
    close(run, closingAgain);
    QTRY_VERIFY(!run.setForm().isVisible());
    QCOMPARE(run.dialogs.shown(Kind::Error).size(), 1);
    QVERIFY(!QFileInfo(run.home.iniPath()).isFile());
    QCOMPARE(run.mainForm().values().settings.ExportDir, QStringLiteral("/srv/exports"));
    QCOMPARE(run.mainForm().values().settings.ShowMessage, false);
    QCOMPARE(dialogControl<QCheckBox>(run, Controls::cbShowMsg)->isChecked(), false);

    // With the folder mended, a new showing clears the leave-without-saving state, so the next
    // closing writes again with no new error.
    mend();
    run.show(Controls::MMEditSettings, run.setForm());
    close(run, Closing::CloseButton);
    QVERIFY(!run.setForm().isVisible());
    QCOMPARE(run.dialogs.shown(Kind::Error).size(), 1);
    QVERIFY(run.settingsFile().contains("\nExportDir=/srv/exports\n"));
    QVERIFY(run.settingsFile().contains("\nShowMessage=0\n"));
}

void TestSettingsDialog::endingTheProgramWritesNothing_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("File | Exit") << Ending::FileExit;
    QTest::newRow("Alt+F4") << Ending::AltF4;
    QTest::newRow("close button") << Ending::CloseButton;
}

// Ending the program takes effect only inside its event loop, so the program ends from
// within one.
void TestSettingsDialog::endingTheProgramWritesNothing()
{
    QFETCH(Ending, ending);

    // A plain run starts from kQuietSettings; the WordWrap tick then changes a value that a
    // closing of the dialog would write.
    ProgramRun run;
    run.show(Controls::MMEditSettings, run.setForm());
    tick(dialogControl<QCheckBox>(run, Controls::cbWordWrap));
    // Makes the main window active, so Alt+F4 and the focus widget belong to it and not to the
    // open dialog.
    QApplication::setActiveWindow(&run.mainForm());
    QVERIFY(QTest::qWaitForWindowActive(&run.mainForm()));

    // A zero-delay timer runs the ending only once exec below has started the event loop.
    QTimer::singleShot(0, qApp, [&run, ending] {
        switch (ending) {
        case Ending::FileExit:
            run.trigger(Controls::MMFileExit);
            break;
        case Ending::AltF4:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
            break;
        case Ending::CloseButton:
            run.mainForm().windowHandle()->close();
            break;
        }
    });
    // Ends a loop that the command did not end, so that the test fails instead of hanging.
    QTimer deadline;
    deadline.setSingleShot(true);
    // exit(1) makes exec return 1, so a command that never ends the loop fails the comparison
    // instead of hanging.
    connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    deadline.start(10000);
    // exec returns 0 only when the program's own ending quits the loop normally.
    QCOMPARE(QCoreApplication::exec(), 0);

    // The file must still equal the starting settings: ending the program with the dialog open
    // writes nothing, the WordWrap change included.
    QCOMPARE(run.settingsFile(), ProgramRun::kQuietSettings);
    QCOMPARE(run.dialogs.shown(Kind::Error), QStringList());
}

QTEST_MAIN(TestSettingsDialog)
#include "test_settingsdialog.moc"
