/*
 * Checks how settings are found, read, written and read again at start-up, each test in a fresh
 * home of its own. InitFolders gives the folders of that home and IniPathFor the ini file inside
 * them. A direct read calls ReadSettings, which fills a SettingsValues and returns the folder keys
 * it found, and then ApplyFolderKeys, which uses those keys and the folders to settle the folder
 * fields. WriteSettings saves the values and throws KelvError when it cannot. ReadStartupSettings
 * covers the start-up path and returns the values with a notice that explains any file it would
 * not read.
 */
#include "support/FixtureFiles.h"
#include "support/TestHome.h"

#include "core/KelvError.h"
#include "core/config/Folders.h"
#include "core/config/Settings.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void builtInDownloadUrl();
    void noFileGivesDefaults();
    void readValues_data();
    void readValues();
    void firstWriteCreatesFile();
    void writeKeepsHandEdits();
    void writtenValuesReadBack();
    void failedWriteLeavesTheFileAsItWas();
    void startupSettings_data();
    void startupSettings();

private:
    // Builds an absolute path under the home of the current test, so expected defaults need not
    // know where that home was made.
    QString inHome(const QString &relative) const { return m_home->path(relative); }
    // Reads the whole ini file as UTF-8, so a test can compare it with a single literal.
    QString iniText() const { return QString::fromUtf8(readBytes(m_iniPath)); }

    // Held by pointer so that init can end the old home at a point of its choosing, before the
    // next one is made.
    std::unique_ptr<TestHome> m_home;
    // Derived from the home, so init sets it again each time the home changes.
    Folders m_folders;
    QString m_iniPath;
};

// Every test gets a home of its own with the standard folders, and the folders of that home.
void TestSettings::init()
{
    // The old home goes first, so that it restores the environment before the new one is set.
    m_home.reset();
    m_home = std::make_unique<TestHome>();
    // Runs after the new home exists, so the folders, and through them the ini path, point inside
    // it.
    m_folders = InitFolders();
    m_iniPath = IniPathFor(m_folders);
}

void TestSettings::builtInDownloadUrl()
{
    // StrictMode makes parsing fail on characters that the tolerant mode would repair, so isValid
    // checks that the built-in address is well formed as written.
    const QUrl url(BuiltInDownloadURL(), QUrl::StrictMode);

    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), QStringLiteral("/downloads/SNP-Index.csv"));
}

void TestSettings::noFileGivesDefaults()
{
    // Fixes where the file lives relative to the home, as well as the defaults that follow.
    QCOMPARE(m_iniPath, inHome(QStringLiteral(".config/Dunmarrow/KELV/kelv.ini")));
    QVERIFY(!QFileInfo::exists(m_iniPath));

    SettingsValues settings;
    const StoredFolderKeys keys = ReadSettings(m_iniPath, settings);
    ApplyFolderKeys(keys, m_folders, settings);

    QCOMPARE(settings.DownloadDir, inHome(QStringLiteral("Downloads")));
    QCOMPARE(settings.SNPFileName, QStringLiteral("SNP-Index.csv"));
    QCOMPARE(settings.ExportDir, inHome(QStringLiteral("Desktop")));
    QCOMPARE(settings.DownloadURL, BuiltInDownloadURL());
    QCOMPARE(settings.ShowMessage, true);
    QCOMPARE(settings.WordWrap, false);
    QCOMPARE(settings.OpenPDF, true);
    // Reading creates no file; a file appears only when WriteSettings runs.
    QVERIFY(!QFileInfo::exists(m_iniPath));
}

void TestSettings::readValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("downloadDir");
    QTest::addColumn<QString>("snpFileName");
    QTest::addColumn<QString>("exportDir");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<bool>("showMessage");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("openPdf");

    const QString builtIn = BuiltInDownloadURL();
    // Booleans are read as numbers: 0 is false and 2 is true. "0x0" comes out false, although the
    // default for OpenPDF is true, so it is read as zero and not skipped. The trailing slash of
    // DownloadDir is kept.
    QTest::newRow("values given")
        << QByteArray("[Folders]\nDownloadDir=/data/snp/\nSNPFileName=Index-2016.csv\nExportDir=/data/out\n"
                      "DownloadURL=https://mirror.example/snp.csv\n"
                      "[Settings]\nShowMessage=0\nWordWrap=2\nOpenPDF=0x0\n")
        << "/data/snp/" << "Index-2016.csv" << "/data/out" << "https://mirror.example/snp.csv"
        << false << true << false;
    // Folder keys that are empty or hold only blanks fall back to the home folders. The expected
    // names here are relative, and readValues joins them to the home.
    QTest::newRow("empty folder keys keep the defaults")
        << QByteArray("[Folders]\nDownloadDir=\nSNPFileName=\nExportDir=  \n")
        << "Downloads" << "SNP-Index.csv" << "Desktop" << builtIn << true << false << true;
    // Words are not read as booleans, so each key keeps its default: ShowMessage stays true even
    // though the file says "false".
    QTest::newRow("words are not booleans")
        << QByteArray("[Settings]\nShowMessage=false\nWordWrap=true\nOpenPDF=no\n")
        << "Downloads" << "SNP-Index.csv" << "Desktop" << builtIn << true << false << true;
    // Unlike the folder keys, an empty DownloadURL is taken as it is and does not fall back to the
    // built-in address.
    QTest::newRow("empty address is read as empty")
        << QByteArray("[Folders]\nDownloadURL=\n")
        << "Downloads" << "SNP-Index.csv" << "Desktop" << "" << true << false << true;
    // Each key is looked up only in its own section, so folder keys under [Settings] and a boolean
    // under [Folders] change nothing.
    QTest::newRow("keys in the other section are not read")
        << QByteArray("[Settings]\nDownloadDir=/data\nDownloadURL=https://mirror.example/snp.csv\n"
                      "[Folders]\nShowMessage=0\n")
        << "Downloads" << "SNP-Index.csv" << "Desktop" << builtIn << true << false << true;
}

void TestSettings::readValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, downloadDir);
    QFETCH(QString, snpFileName);
    QFETCH(QString, exportDir);
    QFETCH(QString, downloadUrl);
    QFETCH(bool, showMessage);
    QFETCH(bool, wordWrap);
    QFETCH(bool, openPdf);
    writeFile(m_iniPath, content);

    SettingsValues settings;
    ApplyFolderKeys(ReadSettings(m_iniPath, settings), m_folders, settings);

    // QDir::filePath returns an absolute path unchanged and joins a relative one to the home, so
    // one column can hold both "/data/snp/" and "Downloads".
    QCOMPARE(settings.DownloadDir, QDir(m_home->path()).filePath(downloadDir));
    QCOMPARE(settings.SNPFileName, snpFileName);
    QCOMPARE(settings.ExportDir, QDir(m_home->path()).filePath(exportDir));
    QCOMPARE(settings.DownloadURL, downloadUrl);
    QCOMPARE(settings.ShowMessage, showMessage);
    QCOMPARE(settings.WordWrap, wordWrap);
    QCOMPARE(settings.OpenPDF, openPdf);
}

void TestSettings::firstWriteCreatesFile()
{
    SettingsValues settings;
    ApplyFolderKeys(ReadSettings(m_iniPath, settings), m_folders, settings);

    WriteSettings(m_iniPath, m_folders.AppDataDir, settings);

    const QString home = m_home->path();
    // Pins the exact layout of a new file: [Folders] with AppDataDir first, a blank line, then
    // [Settings] with each boolean written as 1 or 0, the form the reader accepts.
    QCOMPARE(iniText(), QStringLiteral("[Folders]\n"
                                       "AppDataDir=%1/.config/Dunmarrow/KELV\n"
                                       "DownloadDir=%1/Downloads\n"
                                       "ExportDir=%1/Desktop\n"
                                       "SNPFileName=SNP-Index.csv\n"
                                       "DownloadURL=%2\n"
                                       "\n"
                                       "[Settings]\n"
                                       "ShowMessage=1\n"
                                       "WordWrap=0\n"
                                       "OpenPDF=1\n")
                            .arg(home, BuiltInDownloadURL()));
}

void TestSettings::writeKeepsHandEdits()
{
    // The file has a comment, a section the program does not use, a section name in lower case
    // with a padded key, and unknown keys in both known sections.
    writeFile(m_iniPath, "; Edited by hand\n"
                          "[Window]\n"
                          "Left=10\n"
                          "\n"
                          "[settings]\n"
                          "  showmessage = 0  \n"
                          "Theme=dark\n"
                          "\n"
                          "[Folders]\n"
                          "ExportDir = /data/out\n"
                          "LastUsed=yesterday\n");
    SettingsValues settings;
    settings.DownloadDir = QStringLiteral("/data/snp/");
    settings.SNPFileName = QStringLiteral("SNP-Index.csv");
    settings.ExportDir = QStringLiteral("/data/pdf");
    settings.DownloadURL = QStringLiteral("https://mirror.example/snp.csv");
    settings.ShowMessage = false;
    settings.WordWrap = true;

    WriteSettings(m_iniPath, QStringLiteral("/appdata"), settings);

    // Section and key names match regardless of case. The existing key is rewritten in place with
    // its own spelling, without padding, and ExportDir is replaced where it stands. Keys that were
    // missing go at the end of their section, before its blank line. Every other line stays as it
    // was.
    QCOMPARE(iniText(), QStringLiteral("; Edited by hand\n"
                                       "[Window]\n"
                                       "Left=10\n"
                                       "\n"
                                       "[settings]\n"
                                       "showmessage=0\n"
                                       "Theme=dark\n"
                                       "WordWrap=1\n"
                                       "OpenPDF=1\n"
                                       "\n"
                                       "[Folders]\n"
                                       "ExportDir=/data/pdf\n"
                                       "LastUsed=yesterday\n"
                                       "AppDataDir=/appdata\n"
                                       "DownloadDir=/data/snp/\n"
                                       "SNPFileName=SNP-Index.csv\n"
                                       "DownloadURL=https://mirror.example/snp.csv\n"));
}

// The address typed in the Settings dialog must be the one used after a restart.
void TestSettings::writtenValuesReadBack()
{
    SettingsValues written;
    // A non-ASCII letter, a space and a query string check that the text survives the trip through
    // the file.
    written.DownloadDir = QStringLiteral("/data/Généalogie/");
    written.SNPFileName = QStringLiteral("Index 2016.csv");
    written.ExportDir = QStringLiteral("/data/Exports");
    written.DownloadURL = QStringLiteral("https://mirror.example/snp.csv?year=2016");
    written.ShowMessage = false;
    written.WordWrap = true;
    written.OpenPDF = false;

    WriteSettings(m_iniPath, m_folders.AppDataDir, written);
    SettingsValues read;
    ApplyFolderKeys(ReadSettings(m_iniPath, read), m_folders, read);

    QCOMPARE(read.DownloadDir, written.DownloadDir);
    QCOMPARE(read.SNPFileName, written.SNPFileName);
    QCOMPARE(read.ExportDir, written.ExportDir);
    QCOMPARE(read.DownloadURL, written.DownloadURL);
    QCOMPARE(read.ShowMessage, written.ShowMessage);
    QCOMPARE(read.WordWrap, written.WordWrap);
    QCOMPARE(read.OpenPDF, written.OpenPDF);
}

// An address pasted with a line break cannot be stored on its line. The eight keys are one
// replacement of the file, so none of them is written: the file keeps the earlier save whole,
// not new folders beside old booleans.
void TestSettings::failedWriteLeavesTheFileAsItWas()
{
    SettingsValues first;
    first.DownloadDir = QStringLiteral("/first/");
    first.SNPFileName = QStringLiteral("first.csv");
    first.ExportDir = QStringLiteral("/first");
    WriteSettings(m_iniPath, QStringLiteral("/appdata"), first);
    const QByteArray firstSave = readBytes(m_iniPath);
    SettingsValues second;
    second.DownloadDir = QStringLiteral("/second/");
    second.SNPFileName = QStringLiteral("second.csv");
    second.ExportDir = QStringLiteral("/second");
    // The trailing line break is what makes this save fail.
    second.DownloadURL = QStringLiteral("https://mirror.example/snp.csv\n");
    second.ShowMessage = false;
    second.WordWrap = true;
    second.OpenPDF = false;

    try {
        WriteSettings(m_iniPath, QStringLiteral("/appdata2"), second);
        QFAIL("the write did not fail");
    } catch (const KelvError &error) {
        // The message names the path that could not be written.
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + m_iniPath);
    }

    QCOMPARE(readBytes(m_iniPath), firstSave);
    // After the failure the folder holds only kelv.ini, so the failed save leaves no other file
    // beside it.
    QCOMPARE(folderEntries(QFileInfo(m_iniPath).path()), QStringList{QStringLiteral("kelv.ini")});
}

void TestSettings::startupSettings_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason");

    // An empty "made" leaves nothing at the ini path; an empty "reason" means no notice is
    // expected.
    QTest::newRow("no file") << "" << "";
    QTest::newRow("a settings file") << "file" << "";
    QTest::newRow("named pipe, which nobody writes") << "fifo" << "It is a named pipe";
    QTest::newRow("folder") << "folder" << "It is a folder";
    QTest::newRow("larger than 1 MB") << "large file" << "It is larger than 1 MB";
}

// Start-up reads the settings, or says why it does not and goes on with the defaults; it
// never waits on a named pipe nor holds a huge file in memory.
void TestSettings::startupSettings()
{
    QFETCH(QString, made);
    QFETCH(QString, reason);
    const QByteArray content("[Folders]\nSNPFileName=Index-2016.csv\n[Settings]\nShowMessage=0\n");
    if (made == u"file")
        writeFile(m_iniPath, content);
    if (made == u"large file")
        writeFile(m_iniPath, content + QByteArray(1 << 20, ';'));
    if (made == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(m_iniPath).constData(), 0600), 0);
    if (made == u"folder")
        QVERIFY(QDir().mkdir(m_iniPath));
    // Only the plain small file is read; in every other case SNPFileName and ShowMessage keep
    // their defaults.
    const bool read = made == u"file";

    const StartupSettings startup = ReadStartupSettings(m_folders);

    QCOMPARE(startup.iniPath, m_iniPath);
    QCOMPARE(startup.notice, reason.isEmpty() ? QString()
                                              : QStringLiteral("Settings file \"%1\" not read. %2. The default settings are used.")
                                                    .arg(m_iniPath, reason));
    QCOMPARE(startup.values.SNPFileName, read ? QStringLiteral("Index-2016.csv") : QStringLiteral("SNP-Index.csv"));
    // The file sets ShowMessage=0, so it is false when the file was read and true (the default)
    // otherwise.
    QCOMPARE(startup.values.ShowMessage, !read);
    QCOMPARE(startup.values.DownloadDir, inHome(QStringLiteral("Downloads")));
    QCOMPARE(startup.values.ExportDir, inHome(QStringLiteral("Desktop")));
    // The index path is the download folder, a separator, then the file name, e.g.
    // "<home>/Downloads/" followed by "Index-2016.csv".
    QCOMPARE(StartupIndexPath(startup.values), inHome(QStringLiteral("Downloads/")) + startup.values.SNPFileName);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
