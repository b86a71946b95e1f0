#include "support/ProcessMemory.h"

#include "core/KelvError.h"
#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

// Files made to hurt, each loaded and cleaned in a process of its own, by both loaders: the
// load of the window and kelv-lookup, which cleans each line as it reads it, and the load
// followed by CleanIndex. Each gives the stated error or a clean load, the process's peak
// memory stays within four times the file's size and 100 MB, and it neither crashes nor
// hangs. The files are made by the test; the large ones exist only while it runs.

using FileMaker = std::function<bool(const QString &path)>;
Q_DECLARE_METATYPE(FileMaker)

namespace {

// The child's flags: the two loaders.
constexpr char kOnePassFlag[] = "--load-cleaning";
constexpr char kTwoStepsFlag[] = "--load-then-clean";
constexpr qint64 kMemoryAllowance = qint64(100) << 20;
constexpr int kDeadlineMs = 120000;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Writes `repeats` copies of the block between head and tail, so that large files are made
// without holding them.
FileMaker repeated(const QByteArray &head, const QByteArray &block, qint64 repeats, const QByteArray &tail = {})
{
    return [=](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
            return false;
        QByteArray chunk;
        const qint64 perChunk = std::max<qint64>(1, (qint64(1) << 20) / std::max<qint64>(block.size(), 1));
        chunk = block.repeated(perChunk);
        for (qint64 left = repeats; left > 0; left -= perChunk) {
            const QByteArray part = left >= perChunk ? chunk : block.repeated(left);
            if (file.write(part) != part.size())
                return false;
        }
        return file.write(tail) == tail.size();
    };
}

FileMaker bytes(const QByteArray &content)
{
    return repeated(content, QByteArray(), 0);
}

// The child: loads and cleans the file and reports the outcome and its peak memory.
int loadAndClean(const QString &path, bool onePass)
{
    QTextStream out(stdout);
    const NumberFormat format{QStringLiteral("."), QStringLiteral(",")};
    LoadedIndex index;
    SnpGrid &grid = index.Grid();
    try {
        if (onePass) {
            index.Load(path, true, format);
        } else {
            grid.LoadFromCSV(path, -1);
            CleanIndex(grid, true, format);
        }
        out << "rows " << grid.RowCount() << "\n";
    } catch (const KelvError &error) {
        out << "error " << error.message() << "\n";
    }
    out << "peak " << processMemory("VmHWM") << "\n";
    return 0;
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsOrFailsAsStatedWithinBoundedMemory_data();
    void loadsOrFailsAsStatedWithinBoundedMemory();

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/kelv-hostile-XXXXXX")};
};

void TestHostileFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestHostileFiles::loadsOrFailsAsStatedWithinBoundedMemory_data()
{
    QTest::addColumn<FileMaker>("make");
    QTest::addColumn<bool>("onePass");
    // "rows N" for a clean load leaving N rows; else the error, %1 standing for the path.
    QTest::addColumn<QString>("outcome");

    // Each file once through each loader; where they differ, the last text is the outcome of
    // the loader that cleans as it reads, which never holds the rows that cleaning drops.
    const auto row = [](const char *name, const FileMaker &make, const QString &outcome, const QString &cleaningOutcome = {}) {
        QTest::addRow("%s, cleaning as read", name) << make << true << (cleaningOutcome.isNull() ? outcome : cleaningOutcome);
        QTest::addRow("%s, then cleaned", name) << make << false << outcome;
    };
    const QByteArray line("M269,R1b1a2,,rs9786153,22739367,T->C\r\n");
    const QString tooMuchMemory = QStringLiteral("error Cannot open file \"%1\". The index would need more than *");
    row("empty", bytes({}), "error File is empty");
    row("byte-order mark only", bytes("\xEF\xBB\xBF"), "error File is empty");
    row("UTF-16 mark", bytes("\xFF\xFE" + QByteArray("M\0" "1\0,\0R\0" "1\0", 10)), "rows 2");
    row("UTF-32 mark", bytes(QByteArray("\xFF\xFE\0\0M\0\0\0", 8)), "error Cannot open file \"%1\". UTF-32 text is not supported");
    row("invalid UTF-8", repeated({}, "M\xC3,R\xFF\x80,\xE2\x82\r\n", 100000), "rows 100001");
    row("NULs", repeated({}, QByteArray(1024, '\0'), 1024), "rows 1");
    row("a 50 MB line of commas", repeated({}, QByteArray(1024, ','), 50 * 1024), tooMuchMemory);
    // Two fields first, so that the first line names the columns: the cleaning loader reads
    // its first fields on their own before the rows.
    row("SNP,H, and 50,000,000 commas", repeated("SNP,H,", QByteArray(1000, ','), 50000, "\r\n"), tooMuchMemory);
    row("x, 25,000,000 times", repeated({}, "x,", 25000000), tooMuchMemory);
    row("a line of 1,000,000 fields", repeated(line, "x,", 1000000), "rows 3");
    row("1,000,000 empty lines", repeated(line, "\n", 1000000), "rows 2");
    row("100 MB of empty lines", repeated({}, "\n", 100 << 20), tooMuchMemory, "rows 1");
    row("48 MB of six-field lines", repeated({}, "a,b,c,d,e,f\n", 4 << 20), "rows 4194305");
    row("Locations of 1e308", repeated({}, "S1,R1b,x,rs1,1e308,A->G\n", 240000), "rows 240001");
    row("quote storm", repeated(line, "\"\"\"\",\"\"\",\"\"\"\"\"\"\r\n\",\"\r\n", 500000), "rows 500002");
    row("directory", [](const QString &path) { return QDir().mkdir(path); },
        "error Cannot open file \"%1\". Not a regular file");
    row("FIFO", [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
        "error Cannot open file \"%1\". Not a regular file");
    row("unreadable", [line](const QString &path) {
        return bytes(line)(path) && QFile::setPermissions(path, QFileDevice::WriteOwner);
    }, "error Cannot open file \"%1\". Permission denied");
    // Sparse: it takes no disk space, and its size alone refuses it.
    row("larger than 1 GiB", [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize((qint64(1) << 30) + 1);
    }, "error Cannot open file \"%1\". The file is larger than 1 GiB");
}

void TestHostileFiles::loadsOrFailsAsStatedWithinBoundedMemory()
{
    QFETCH(FileMaker, make);
    QFETCH(bool, onePass);
    QFETCH(QString, outcome);
    if (QByteArray(QTest::currentDataTag()).startsWith("unreadable") && geteuid() == 0)
        QSKIP("running as root, whom file permissions do not stop; run as an ordinary user to check an unreadable file");
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u','));
    QVERIFY(make(path));
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); QDir().rmdir(path); });
    QFileInfo info(path);
    const qint64 fileBytes = info.isFile() ? info.size() : 0;

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(onePass ? kOnePassFlag : kTwoStepsFlag), path});
    const bool finished = child.waitForFinished(kDeadlineMs);
    if (!finished)
        child.kill();
    QVERIFY2(finished, "the load did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QStringList report = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(report.size(), 2);
    const QString expected = outcome.contains(u"%1") ? outcome.arg(path) : outcome;
    if (expected.endsWith(u'*'))
        QVERIFY2(report[0].startsWith(expected.chopped(1)), qPrintable(report[0]));
    else
        QCOMPARE(report[0], expected);
    // A sparse file takes no memory to refuse; the bound is that of an empty one.
    const qint64 bound = 4 * (fileBytes > (qint64(1) << 30) ? 0 : fileBytes) + kMemoryAllowance;
    const qint64 peak = report[1].mid(5).toLongLong();
    qInfo("peak %lld MB for a file of %lld MB", peak >> 20, fileBytes >> 20);
    QVERIFY(peak > 0);
    // The address sanitizer's shadow memory and quarantine of freed blocks take memory the
    // program does not; the bound is checked where it measures the program alone.
    if (!kSanitized)
        QVERIFY2(peak <= bound, qPrintable(QStringLiteral("peak %1 MB, bound %2 MB").arg(peak >> 20).arg(bound >> 20)));
}

int main(int argc, char **argv)
{
    if (argc == 3 && (qstrcmp(argv[1], kOnePassFlag) == 0 || qstrcmp(argv[1], kTwoStepsFlag) == 0))
        return loadAndClean(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[1], kOnePassFlag) == 0);
    QCoreApplication app(argc, argv);
    TestHostileFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostilefiles.moc"
