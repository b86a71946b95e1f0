/*
 * Checks that WriteSettings fails cleanly when permissions refuse the write: it throws KelvError
 * naming the path, adds or removes no entry in the folder and leaves the file's bytes as they
 * were. A file that cannot be read yields the defaults. Each test gets its own temporary folder in
 * /tmp, and cleanup restores write permission so that the folder can be deleted.
 */
#include "support/FixtureFiles.h"

#include "core/KelvError.h"
#include "core/config/Settings.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

// Writes that the file system refuses. Root is refused nothing, so these run as an ordinary
// user: ctest drops them to nobody when it runs as root.
class TestSettingsDenied : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deniedWrite_data();
    void deniedWrite();
    void unreadableFileReadsAsDefaults();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("kelv.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// ShowMessage=0 differs from the default, so a read that took it from the file would show false.
const QByteArray kOriginal("[Folders]\nAppDataDir=/old\n\n[Settings]\nShowMessage=0\n");

// Execute stays set, so a read-only folder can still be entered and listed.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kReadWrite = kReadOnly | QFile::WriteOwner | QFile::WriteUser;

} // namespace

void TestSettingsDenied::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("Running as root, whom file permissions do not stop. Run the tests as an ordinary "
              "user, or as root with the build folder readable by nobody, so ctest drops to nobody.");
}

// In /tmp, where nobody may work.
void TestSettingsDenied::init()
{
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/kelv-test-XXXXXX"));
    QVERIFY(m_dir->isValid());
}

void TestSettingsDenied::cleanup()
{
    // Permissions are restored before the folder is removed, so its contents can be deleted. The
    // ini file may not exist, so the results are ignored.
    QFile::setPermissions(m_dir->path(), kReadWrite);
    QFile::setPermissions(iniPath(), kReadWrite);
    m_dir.reset();
}

void TestSettingsDenied::deniedWrite_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QFile::Permissions>("filePermissions");
    QTest::addColumn<QFile::Permissions>("folderPermissions");

    QTest::newRow("read-only folder, no file") << false << kReadWrite << kReadOnly;
    QTest::newRow("read-only folder") << true << kReadWrite << kReadOnly;
    QTest::newRow("read-only file") << true << kReadOnly << kReadWrite;
    // The file can be written but not read, and the save is still expected to fail.
    QTest::newRow("unreadable file") << true << QFile::Permissions(QFile::WriteOwner | QFile::WriteUser) << kReadWrite;
}

void TestSettingsDenied::deniedWrite()
{
    QFETCH(bool, fileExists);
    QFETCH(QFile::Permissions, filePermissions);
    QFETCH(QFile::Permissions, folderPermissions);
    if (fileExists) {
        writeFile(iniPath(), kOriginal);
        QVERIFY(QFile::setPermissions(iniPath(), filePermissions));
    }
    QVERIFY(QFile::setPermissions(m_dir->path(), folderPermissions));
    const QStringList entriesBefore = folderEntries(m_dir->path());

    try {
        WriteSettings(iniPath(), QStringLiteral("/new"), SettingsValues());
        QFAIL("the write did not fail");
    } catch (const KelvError &error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + iniPath());
    }

    QCOMPARE(folderEntries(m_dir->path()), entriesBefore);
    QVERIFY(QFile::setPermissions(m_dir->path(), kReadWrite));
    // setPermissions succeeds only on a file that exists, which shows that the failed save created
    // no file in the case that started without one.
    QVERIFY(QFile::setPermissions(iniPath(), kReadWrite) == fileExists);
    QCOMPARE(readBytes(iniPath()), fileExists ? kOriginal : QByteArray());
}

void TestSettingsDenied::unreadableFileReadsAsDefaults()
{
    writeFile(iniPath(), kOriginal);
    QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner | QFile::WriteUser));

    SettingsValues settings;
    // Set away from the default first, so that a true afterwards shows ReadSettings reset it
    // instead of leaving it alone.
    settings.ShowMessage = false;
    ReadSettings(iniPath(), settings);

    QCOMPARE(settings.ShowMessage, true);
}

QTEST_GUILESS_MAIN(TestSettingsDenied)
#include "test_settings_denied.moc"
