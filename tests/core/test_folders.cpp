/*
 * Tests path joining, export-folder expansion and the discovery of the user's folders. init gives
 * each test a fresh TestHome, so the user-dirs.dirs files and folders made by one test never reach
 * another, and inHome turns relative names into paths under that home. Pure functions such as
 * JoinPath and ExportFolder are driven by data tables. The folder functions are checked against
 * real folders, files and links created in the home. The later tests also cover what happens when
 * the Documents or app-data folder is empty or cannot be made.
 */
#include "support/TestHome.h"

#include "core/KelvError.h"
#include "core/config/Folders.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void joinPath_data();
    void joinPath();
    void joinPathRejectsNul_data();
    void joinPathRejectsNul();
    void exportFolder_data();
    void exportFolder();

    void initFolders_data();
    void initFolders();
    void standardFoldersCreateNothing();
    void downloadFolderFallback_data();
    void downloadFolderFallback();
    void foldersBesideDocuments_data();
    void foldersBesideDocuments();
    void unreportedDocumentsFolder();
    void unreportedAppDataFolder();
    void appDataFolderThatCannotBeMade();

private:
    // Resolves a name relative to the current test's home.
    QString inHome(const QString &relative) const { return m_home->path(relative); }

    // Replaced in every init, so each test function sees a home of its own.
    std::unique_ptr<TestHome> m_home;
};

// Every test gets a home of its own, so that the desktop's folders are the test's.
void TestFolders::init()
{
    // The old home goes first, so that it restores the environment before the new one is set.
    m_home.reset();
    m_home = std::make_unique<TestHome>(TestHome::Folders::None);
}

void TestFolders::joinPath_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two parts") << "/home/ann" << "Desktop" << "/home/ann/Desktop";
    // A trailing separator on the first part is not doubled.
    QTest::newRow("first ends with a separator") << "/home/ann/" << "Desktop" << "/home/ann/Desktop";
    QTest::newRow("root") << "/" << "Desktop" << "/Desktop";
    QTest::newRow("relative parts") << "Dunmarrow" << "KELV/kelv.ini" << "Dunmarrow/KELV/kelv.ini";
    QTest::newRow("empty first") << "" << "SNP-Index.csv" << "SNP-Index.csv";
    // With an empty second part the first comes back unchanged, trailing separator included.
    QTest::newRow("empty second") << "/data/snp/" << "" << "/data/snp/";
    QTest::newRow("both empty") << "" << "" << "";
    // A rooted second part replaces the first part entirely.
    QTest::newRow("rooted second") << "/data/snp/" << "/elsewhere/SNP-Index.csv" << "/elsewhere/SNP-Index.csv";
    // The backslash is not taken as a separator, so a slash is still added.
    QTest::newRow("backslash is an ordinary character") << "C:\\data" << "x.csv" << "C:\\data/x.csv";
    QTest::newRow("control character allowed") << "/data/a\tb" << "x.csv" << "/data/a\tb/x.csv";
}

void TestFolders::joinPath()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);

    QCOMPARE(JoinPath(first, second), expected);
}

void TestFolders::joinPathRejectsNul_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The NUL sits inside the string, so a C-string view of it would stop early.
    const QString withNul = QStringLiteral("SNP") + QChar(u'\0') + QStringLiteral(".csv");
    QTest::newRow("in the first part") << withNul << "x.csv";
    QTest::newRow("in the second part") << "/data" << withNul;
    QTest::newRow("beside an empty part") << "" << withNul;
    // Even when the rooted second part would replace the first, a NUL in the first part still
    // raises the error.
    QTest::newRow("beside a rooted part") << withNul << "/data/x.csv";
}

void TestFolders::joinPathRejectsNul()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    try {
        // JoinPath must throw KelvError; reaching the QFAIL means it returned normally.
        JoinPath(first, second);
        QFAIL("no error");
    } catch (const KelvError &error) {
        QCOMPARE(error.message(), QStringLiteral("Invalid characters in path"));
    }
}

void TestFolders::exportFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("home's Desktop") << "~/Desktop" << "/home/ann/Desktop";
    QTest::newRow("ends with a separator") << "~/Documents/Exports/" << "/home/ann/Documents/Exports/";
    QTest::newRow("home alone") << "~" << "/home/ann";
    QTest::newRow("home with a separator") << "~/" << "/home/ann/";
    // An empty entry gives the desktop folder passed as the second argument.
    QTest::newRow("emptied: the Desktop default") << "" << "/home/ann/Bureau";
    // Only a bare ~ or ~/ prefix is expanded; the ~name form stays as typed.
    QTest::newRow("another user's home is not looked up") << "~bob/Desktop" << "~bob/Desktop";
    QTest::newRow("tilde inside a path") << "/srv/~/exports" << "/srv/~/exports";
    // A single blank counts as a name, not as empty, so no default is applied.
    QTest::newRow("blank is a name, not empty") << " " << " ";
    QTest::newRow("absolute path") << "/srv/exports" << "/srv/exports";
}

void TestFolders::exportFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // Desktop and home are passed in, so these cases do not depend on the real environment.
    QCOMPARE(ExportFolder(typed, QStringLiteral("/home/ann/Bureau"), QStringLiteral("/home/ann")), expected);
}

void TestFolders::initFolders_data()
{
    // A null array means no user-dirs.dirs file is written; isNull is checked at the write rather
    // than isEmpty.
    QTest::addColumn<QByteArray>("userDirs");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("downloads");

    QTest::newRow("default folders") << QByteArray() << "Documents" << "Desktop" << "Downloads";
    // The Desktop and Downloads folders are the desktop's own, not the ones beside Documents.
    QTest::newRow("Documents moved by user-dirs.dirs")
        << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Files/Documents\"\n") << "Files/Documents" << "Desktop"
        << "Downloads";
    // The file holds é as UTF-8 bytes, and the expected folder name must come out as the decoded
    // é.
    QTest::newRow("Desktop and Downloads localized by user-dirs.dirs")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9" "chargements\"\n")
        << "Documents" << "Bureau" << QStringLiteral("T\u00E9l\u00E9chargements");
}

void TestFolders::initFolders()
{
    QFETCH(QByteArray, userDirs);
    QFETCH(QString, documents);
    QFETCH(QString, desktop);
    QFETCH(QString, downloads);
    if (!userDirs.isNull())
        m_home->writeUserDirs(userDirs);

    const Folders folders = InitFolders();

    QCOMPARE(folders.DocumentsDir, inHome(documents));
    QCOMPARE(folders.DesktopDir, inHome(desktop));
    QCOMPARE(folders.ProfileDownloadsDir, inHome(downloads));
    // The Downloads folder inside Documents follows Documents when Documents has been moved.
    QCOMPARE(folders.DocumentsDownloadsDir, inHome(documents + "/Downloads"));
    // The fresh home has no Downloads folder, so the default falls back to Documents.
    QCOMPARE(folders.DefaultDownloadDir, folders.DocumentsDir);
    QCOMPARE(folders.AppDataRoot, inHome(QStringLiteral(".config")));
    QCOMPARE(folders.AppDataDir, inHome(QStringLiteral(".config/Dunmarrow/KELV")));
    // InitFolders creates the app-data folder.
    QVERIFY(QFileInfo(folders.AppDataDir).isDir());
}

void TestFolders::standardFoldersCreateNothing()
{
    // With Downloads present, the default download folder becomes that folder rather than
    // Documents.
    QVERIFY(QDir().mkpath(inHome(QStringLiteral("Downloads"))));

    const Folders read = StandardFolders();

    // StandardFolders only reads paths; no .config folder may appear.
    QVERIFY(!QFileInfo::exists(inHome(QStringLiteral(".config"))));
    const Folders made = InitFolders();
    QVERIFY(QFileInfo(made.AppDataDir).isDir());
    const QStringList readValues = {read.DocumentsDir, read.DesktopDir, read.ProfileDownloadsDir,
                                    read.DocumentsDownloadsDir, read.AppDataRoot, read.AppDataDir,
                                    read.DefaultDownloadDir};
    const QStringList madeValues = {made.DocumentsDir, made.DesktopDir, made.ProfileDownloadsDir,
                                    made.DocumentsDownloadsDir, made.AppDataRoot, made.AppDataDir,
                                    made.DefaultDownloadDir};
    // Both calls must report the same paths, so InitFolders differs only in creating the folder.
    QCOMPARE(readValues, madeValues);
    QCOMPARE(read.DefaultDownloadDir, inHome(QStringLiteral("Downloads")));
}

void TestFolders::downloadFolderFallback_data()
{
    QTest::addColumn<QString>("profileDownloads");
    QTest::addColumn<bool>("documentsDownloads");
    QTest::addColumn<QString>("expected");

    QTest::newRow("neither") << "" << false << "Documents";
    QTest::newRow("inside Documents only") << "" << true << "Documents/Downloads";
    QTest::newRow("beside Documents only") << "folder" << false << "Downloads";
    QTest::newRow("both") << "folder" << true << "Downloads";
    QTest::newRow("a file beside Documents") << "file" << true << "Documents/Downloads";
    QTest::newRow("a link to a folder beside Documents") << "link" << true << "Downloads";
    QTest::newRow("a dangling link beside Documents") << "dangling link" << false << "Documents";
}

// The expected choice order is Downloads beside Documents when it is a folder or a link to one,
// then Downloads inside Documents, then Documents itself; a plain file or a dangling link beside
// Documents does not count.
void TestFolders::downloadFolderFallback()
{
    QFETCH(QString, profileDownloads);
    QFETCH(bool, documentsDownloads);
    QFETCH(QString, expected);
    QDir home(m_home->path());
    QVERIFY(home.mkpath(QStringLiteral("Documents")));
    if (documentsDownloads)
        QVERIFY(home.mkpath(QStringLiteral("Documents/Downloads")));
    const QString downloads = inHome(QStringLiteral("Downloads"));
    if (profileDownloads == u"folder")
        QVERIFY(home.mkpath(downloads));
    if (profileDownloads == u"file") {
        QFile file(downloads);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (profileDownloads == u"link") {
        QVERIFY(home.mkpath(QStringLiteral("Elsewhere")));
        QVERIFY(QFile::link(inHome(QStringLiteral("Elsewhere")), downloads));
    }
    if (profileDownloads == u"dangling link")
        QVERIFY(QFile::link(inHome(QStringLiteral("Nowhere")), downloads));

    // A config folder is passed explicitly, so the home's .config plays no part.
    const Folders folders = InitFoldersFrom(inHome(QStringLiteral("Documents")), inHome(QStringLiteral("config")));

    QCOMPARE(folders.DefaultDownloadDir, inHome(expected));
}

void TestFolders::foldersBesideDocuments_data()
{
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("documentsDownloads");

    QTest::newRow("trailing separator") << "/home/ann/Documents/" << "/home/ann/Desktop" << "/home/ann/Documents/Downloads";
    QTest::newRow("folder at the root") << "/Documents" << "/Desktop" << "/Documents/Downloads";
    QTest::newRow("the root itself") << "/" << "/Desktop" << "/Downloads";
    QTest::newRow("relative name") << "Documents" << "Desktop" << "Documents/Downloads";
}

void TestFolders::foldersBesideDocuments()
{
    QFETCH(QString, documents);
    QFETCH(QString, desktop);
    QFETCH(QString, documentsDownloads);

    // Desktop is taken as a sibling of Documents after any trailing separator is dropped; at the
    // root, Documents' parent is the root itself.
    const Folders folders = InitFoldersFrom(documents, inHome(QStringLiteral("config")));

    QCOMPARE(folders.DesktopDir, desktop);
    QCOMPARE(folders.DocumentsDownloadsDir, documentsDownloads);
}

void TestFolders::unreportedDocumentsFolder()
{
    try {
        InitFoldersFrom(QString(), inHome(QStringLiteral("config")));
        QFAIL("no error");
    } catch (const KelvError &error) {
        // An empty Documents path is reported as an error instead of being resolved.
        QCOMPARE(error.message(), QStringLiteral("Path is empty"));
    }
    // The error comes before any folder is made.
    QVERIFY(!QFileInfo::exists(inHome(QStringLiteral("config"))));
}

void TestFolders::unreportedAppDataFolder()
{
    const QString previous = QDir::currentPath();
    // The scope guard restores the working directory even when a check fails and returns early.
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(m_home->path()));

    // An empty app-data root yields a relative app-data path, which is created under the current
    // directory.
    const Folders folders = InitFoldersFrom(inHome(QStringLiteral("Documents")), QString());

    QCOMPARE(folders.AppDataRoot, QString());
    QCOMPARE(folders.AppDataDir, QStringLiteral("Dunmarrow/KELV"));
    QVERIFY(QFileInfo(inHome(QStringLiteral("Dunmarrow/KELV"))).isDir());
}

void TestFolders::appDataFolderThatCannotBeMade()
{
    const QString root = inHome(QStringLiteral("config"));
    // A file named like the root blocks making any folder beneath it.
    QFile file(root);
    QVERIFY(file.open(QIODevice::WriteOnly));

    // No error is raised; the path is reported even though it could not be created.
    const Folders folders = InitFoldersFrom(inHome(QStringLiteral("Documents")), root);

    QCOMPARE(folders.AppDataDir, root + QStringLiteral("/Dunmarrow/KELV"));
    QVERIFY(!QFileInfo::exists(folders.AppDataDir));
}

QTEST_GUILESS_MAIN(TestFolders)
#include "test_folders.moc"
