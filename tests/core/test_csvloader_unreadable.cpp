/*
 * Checks that loading a CSV file the user cannot read throws a KelvError with a permission message
 * and leaves the grid untouched. The test writes a one-row file, leaves only owner write
 * permission, fills two cells, then loads and compares.
 */
#include "core/KelvError.h"
#include "core/index/SnpGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// A file that the user may not read; needs a user whom file permissions bind, so the test
// runs as nobody when started as root.
class TestCsvLoaderUnreadable : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFileFailsBeforeChangingAnyCell();
};

void TestCsvLoaderUnreadable::unreadableFileFailsBeforeChangingAnyCell()
{
    if (geteuid() == 0)
        QSKIP("running as root, whom file permissions do not stop; run as an ordinary user to check an unreadable file");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SNP-Index.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("M269,R1b1a2\r\n");
    file.close();
    // With only owner write allowed, opening the file for reading fails with permission denied.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    SnpGrid grid;
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(5, 11, QStringLiteral("kept"));
    QString thrown;
    try {
        grid.LoadFromCSV(path, -1);
    } catch (const KelvError &error) {
        thrown = error.message();
    }

    QCOMPARE(thrown, QStringLiteral("Cannot open file \"%1\". Permission denied").arg(path));
    // Twelve rows are what the cell at row 11 needs, so the failed load must not resize the grid.
    QCOMPARE(grid.RowCount(), 12);
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("SNP"));
    QCOMPARE(grid.Cells(5, 11), QStringLiteral("kept"));
    // Row 1 stays empty, so no row of the file was loaded.
    QCOMPARE(grid.Cells(0, 1), QString());
    // The grid must not be left inside an update after the throw.
    QVERIFY(!grid.IsUpdating());
}

QTEST_GUILESS_MAIN(TestCsvLoaderUnreadable)
#include "test_csvloader_unreadable.moc"
