/*
 * Tests KindOfPath. Each row names a setup that is built inside a fresh temporary folder at the
 * path SNP-Index.csv, sometimes with a second entry called other. The test then checks the kind
 * the function reports. Links are followed: a link to a file or folder reports its target's kind,
 * and a link to nothing reports Missing. A link that loops on itself, or two links that point at
 * each other, report LinkLoop.
 */
#include "core/config/PathKind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPathKind : public QObject
{
    Q_OBJECT

private slots:
    void kindOfPath_data();
    void kindOfPath();
};

void TestPathKind::kindOfPath_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<PathKind>("kind");

    QTest::newRow("nothing") << "nothing" << PathKind::Missing;
    QTest::newRow("empty path") << "" << PathKind::Missing;
    QTest::newRow("file") << "file" << PathKind::File;
    QTest::newRow("folder") << "folder" << PathKind::Folder;
    QTest::newRow("named pipe") << "fifo" << PathKind::Pipe;
    QTest::newRow("link to a file") << "link to file" << PathKind::File;
    QTest::newRow("link to a folder") << "link to folder" << PathKind::Folder;
    QTest::newRow("link to nothing") << "dangling link" << PathKind::Missing;
    QTest::newRow("link to itself") << "loop" << PathKind::LinkLoop;
    QTest::newRow("two links to each other") << "two-link loop" << PathKind::LinkLoop;
}

void TestPathKind::kindOfPath()
{
    QFETCH(QString, made);
    QFETCH(PathKind, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The empty-path row passes an empty string, which must count as Missing.
    const QString path = made.isEmpty() ? QString() : dir.filePath(QStringLiteral("SNP-Index.csv"));
    const QString other = dir.filePath(QStringLiteral("other"));
    if (made == u"file" || made == u"link to file") {
        QFile file(made == u"file" ? path : other);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (made == u"folder")
        QVERIFY(QDir().mkdir(path));
    if (made == u"link to folder")
        QVERIFY(QDir().mkdir(other));
    if (made == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Each "link to" row and the dangling row point path at other; only the dangling case leaves
    // other uncreated.
    if (made.startsWith(u"link to") || made == u"dangling link")
        QVERIFY(QFile::link(other, path));
    if (made == u"loop")
        QVERIFY(QFile::link(path, path));
    if (made == u"two-link loop") {
        // Path is linked to other first, so other does not exist yet when it is linked back to
        // path.
        QVERIFY(QFile::link(other, path));
        QVERIFY(QFile::link(path, other));
    }

    QCOMPARE(KindOfPath(path), kind);
}

QTEST_GUILESS_MAIN(TestPathKind)
#include "test_pathkind.moc"
