/*
 * Tests SnpGrid::LoadFromCSV from start to end. Each test writes a fixture file to a temporary
 * folder, loads it, and checks the grid's cells, column count, signals and memory. The file's
 * lines go into rows 1 and up, and row 0 keeps what it held. The column count is at least six and
 * is raised to the widest line. The cases cover line breaks, quoting, choosing the text encoding,
 * choosing the delimiter, and failures. A failure must throw KelvError with a given message and
 * leave the grid unchanged. Other cases cover the character limit and the row limit. They also
 * check that parsing in parts agrees with a reference built from the whole text, and set bounds on
 * address space and on resident memory.
 */
#include "support/FixtureFiles.h"
#include "support/GridTable.h"
#include "support/ProcessMemory.h"

#include "core/KelvError.h"
#include "core/index/CsvFieldSplitter.h"
#include "core/index/CsvLoader.h"
#include "core/index/SnpGrid.h"
#include "core/text/TextDecoding.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <new>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The cells of a row up to its last non-empty one.
QStringList rowCells(const SnpGrid &grid, int row)
{
    QStringList cells;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        cells << grid.Cells(column, row);
    // Trailing empty cells are dropped, so a row of a six-column grid compares with a shorter
    // expected list.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// Data rows only. Row 0 is skipped because the loader leaves it as it was.
Table dataRows(const SnpGrid &grid)
{
    Table rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows << rowCells(grid, row);
    return rows;
}

// Writes each code unit by hand, so the byte order is chosen by the test and not by the host. No
// byte order mark is added.
QByteArray utf16(const QString &text, QSysInfo::Endian endian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        if (endian == QSysInfo::LittleEndian)
            bytes.append(low).append(high);
        else
            bytes.append(high).append(low);
    }
    return bytes;
}

// The rows the format's rules make of the whole text at once: decoded whole, split into lines,
// each line split by CsvFieldSplitter, the first maxRows lines (every line when 0).
Table wholeTextRows(const QByteArray &bytes, int maxRows)
{
    // DecodeFileText runs on all the bytes at once, so the reference never sees a character cut
    // where two parts meet.
    const QString text = DecodeFileText(bytes);
    QList<QStringView> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        // A line ends at CR or at LF. CR LF counts as one break (start skips two), while LF
        // followed by CR is two breaks.
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << QStringView(text).mid(start, end - start);
        // A final break adds no empty line, because the loop stops once start reaches the end of
        // the text. For example, "\r\n" alone gives one empty line.
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    // The delimiter is chosen from the first line and the second line, if there is one.
    CsvFieldSplitter splitter(CsvLoader::ChooseDelimiter(lines.value(0), lines.size() > 1 ? lines[1] : QStringView()));
    Table rows;
    for (const QStringView line : lines) {
        // maxRows counts lines from the first one, and 0 means no limit.
        if (maxRows > 0 && rows.size() == maxRows)
            break;
        QStringList fields;
        for (const QStringView field : splitter.split(line))
            fields << field.toString();
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        rows << fields;
    }
    return rows;
}

// The loader parses the text in parts of this many bytes, each on its own, so the places
// where parts meet are where a line, a line break or a character may be cut.
constexpr qsizetype kPart = 1 << 20;

// Lines of ASCII fields up to exactly `size` bytes of text, the last one ended by CR LF.
void padTo(QByteArray &text, qsizetype size)
{
    // Adds index-like lines while more than 64 bytes remain, so that no line overshoots. The rest
    // becomes one line of x's whose CR LF ends exactly at `size`. With 40 bytes left, that is 38
    // x's and CR LF.
    while (text.size() + 64 < size)
        text += "M" + QByteArray::number(text.size()) + ",R1b1a2,,rs1,2887824,A->G\r\n";
    if (text.size() + 2 <= size)
        text += QByteArray(size - text.size() - 2, 'x') + "\r\n";
    // QVERIFY returns from padTo only, but the failure is still recorded for the running test.
    QVERIFY(text.size() == size);
}

// Lines of random fields: ASCII, UTF-8 of two to four bytes, quotes, doubled quotes,
// delimiters inside quotes, vertical tabs, every kind of line break.
QByteArray randomLines(QRandomGenerator &random, qsizetype size)
{
    static const QList<QByteArray> pieces = {"M269", "R1b1a2", "a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\xA7\xAC",
                                             " ", "\"", "\"\"", "\v", "\t", ";", "|", "22739367", "T->C"};
    static const QList<QByteArray> breaks = {"\r\n", "\n", "\r", "\r\n\r\n"};
    QByteArray text;
    while (text.size() < size) {
        // One to eight fields per line, because the upper end of bounded is exclusive.
        const int fields = random.bounded(1, 9);
        for (int field = 0; field < fields; ++field) {
            if (field > 0)
                text += ',';
            // One field in eight is quoted.
            const bool quoted = random.bounded(8) == 0;
            if (quoted)
                text += '"';
            for (int piece = random.bounded(4); piece > 0; --piece)
                text += pieces[random.bounded(int(pieces.size()))];
            // Three quoted fields in four get a closing quote, either alone or followed by a
            // delimiter and a new opening quote. The rest leave the quote open.
            if (quoted && random.bounded(4) != 0)
                text += quoted && random.bounded(2) ? "\"" : "\",\"";
        }
        // "\r\n\r\n" ends the line and adds an empty line after it.
        text += breaks[random.bounded(int(breaks.size()))];
    }
    return text;
}

// Starts a new peak-memory measurement; where the kernel refuses, the peak stays that of
// the whole run, which only makes the bound looser.
void resetPeakMemory()
{
    // On Linux, writing 5 to clear_refs resets the process's peak resident size (VmHWM). A failed
    // write is ignored.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

class TestCsvLoader : public QObject
{
    Q_OBJECT

private slots:
    void splitsLinesAndFields_data();
    void splitsLinesAndFields();
    void decodesByteOrderMarksElseUtf8OrWindows1252_data();
    void decodesByteOrderMarksElseUtf8OrWindows1252();
    void choosesDelimiterFromFirstTwoLines_data();
    void choosesDelimiterFromFirstTwoLines();
    void failsBeforeChangingAnyCell_data();
    void failsBeforeChangingAnyCell();
    void storeLimitRefusesTheFileAndKeepsTheGrid();
    void allocationFailureKeepsTheGrid();
    void columnCountIsNeverLowered();
    void rowZeroAndWiderCellsStay();
    void maximumRowsStopsEarly_data();
    void maximumRowsStopsEarly();
    void loadIsOneUpdateBracket();
    void partsAgreeWithWholeText_data();
    void partsAgreeWithWholeText();
    void bundledIndexLoadsEveryLine();
    void loadNeedsNoMoreAddressSpaceThanTheFile();
    void leavesTheUsersFilesUntouched();
    void badInputLoads_data();
    void badInputLoads();
    void bigInputLoadsWithProportionalMemory_data();
    void bigInputLoadsWithProportionalMemory();

private:
    // Every test function writes its fixtures to this one folder, which QTemporaryDir removes when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestCsvLoader::splitsLinesAndFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Table>("rows");

    // Line ends.
    QTest::newRow("CR LF") << QByteArray("a,b,c\r\nd,e,f\r\n") << Table{{"a", "b", "c"}, {"d", "e", "f"}};
    QTest::newRow("no final break") << QByteArray("a,b,c\r\nd,e,f") << Table{{"a", "b", "c"}, {"d", "e", "f"}};
    // Only a break with nothing after it adds no row. The empty line before the last CR LF becomes
    // an empty row.
    QTest::newRow("one more CR LF, one more row") << QByteArray("a,b,c\r\nd,e,f\r\n\r\n") << Table{{"a", "b", "c"}, {"d", "e", "f"}, {}};
    QTest::newRow("LF") << QByteArray("a,b\nc,d\n") << Table{{"a", "b"}, {"c", "d"}};
    QTest::newRow("lone CR") << QByteArray("a,b\rc,d\r") << Table{{"a", "b"}, {"c", "d"}};
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << Table{{"a"}, {"b"}, {"c"}, {"d"}};
    QTest::newRow("LF then CR is two breaks") << QByteArray("a\n\rb") << Table{{"a"}, {}, {"b"}};
    QTest::newRow("empty line between") << QByteArray("a\r\n\r\nb\r\n") << Table{{"a"}, {}, {"b"}};
    QTest::newRow("single CR LF") << QByteArray("\r\n") << Table{{}};
    QTest::newRow("single LF") << QByteArray("\n") << Table{{}};
    QTest::newRow("two lone CRs") << QByteArray("\r\r") << Table{{}, {}};
    // Breaks are searched for four characters at a time: each place in such a group, with
    // controls that are no break and characters from U+8000 up beside them.
    QTest::newRow("breaks at each place in a group of four")
        << QByteArray("\xEF\xBB\xBF" "\tb\nbb\r\nccc\rdddd\n\teeee\vx\r\nffffff\r\r\n\xE8\x80\x80" "ggggggg\th\n")
        << Table{{"\tb"}, {"bb"}, {"ccc"}, {"dddd"}, {"\teeee\r\nx"}, {"ffffff"}, {}, {QString::fromUtf8("\xE8\x80\x80" "ggggggg\th")}};

    // Quoting.
    QTest::newRow("quoted field holding the delimiter") << QByteArray("x,\"a,b\",y\r\n") << Table{{"x", "a,b", "y"}};
    QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",z") << Table{{"say \"hi\"", "z"}};
    QTest::newRow("quoted empty field") << QByteArray("\"\",b") << Table{{"", "b"}};
    // Traced: after the opening quote, each "" gives one quote, and the last quote closes the
    // field, which leaves "a" in quotes.
    QTest::newRow("odd run of quotes closes") << QByteArray("\"\"\"a\"\"\",b") << Table{{"\"a\"", "b"}};
    // The text between the closing quote and the delimiter is dropped.
    QTest::newRow("after the closing quote dropped") << QByteArray("\"a\"junk,b") << Table{{"a", "b"}};
    QTest::newRow("quoted last field") << QByteArray("x,\"a,b\"") << Table{{"x", "a,b"}};
    QTest::newRow("quoted last field, doubled quote") << QByteArray("x,\"a\"\"b\"") << Table{{"x", "a\"b"}};
    QTest::newRow("quoted last field, no closing quote") << QByteArray("x,\"ab") << Table{{"x", "ab"}};
    // A lone opening quote gives an empty field, and the trailing empty field is trimmed, so the
    // row is {x}.
    QTest::newRow("lone quote as last field") << QByteArray("x,\"") << Table{{"x"}};
    QTest::newRow("quote in mid-field is ordinary") << QByteArray("a\"b,c\"d\"") << Table{{"a\"b", "c\"d\""}};
    // A quote opens a quoted field only as its first character. After the blank it is ordinary
    // text, so the comma inside splits the field.
    QTest::newRow("quote after a blank is ordinary") << QByteArray("x, \"a,b\"") << Table{{"x", " \"a", "b\""}};
    QTest::newRow("unterminated quote runs to the line's end")
        << QByteArray("\"a,b\r\nc,d") << Table{{"a,b"}, {"c", "d"}};

    // Field contents.
    QTest::newRow("fields are not trimmed") << QByteArray(" a , b \t,\tc") << Table{{" a ", " b \t", "\tc"}};
    QTest::newRow("empty fields") << QByteArray(",,c,") << Table{{"", "", "c"}};
    // A vertical tab becomes CR LF both inside and outside quotes, and at a line's end.
    QTest::newRow("vertical tab becomes CR LF") << QByteArray("a\vb,\"c\vd\",e\v") << Table{{"a\r\nb", "c\r\nd", "e\r\n"}};
    QTest::newRow("NUL kept") << QByteArray("a\0b,c", 5) << Table{{QString::fromUtf16(u"a\0b", 3), "c"}};
    QTest::newRow("four fields leave 4 and 5 empty") << QByteArray("a,b,c,d\r\n1,2,3,4,5,6") << Table{{"a", "b", "c", "d"}, {"1", "2", "3", "4", "5", "6"}};
    QTest::newRow("eight fields") << QByteArray("1,2,3,4,5,6,7,8\r\na") << Table{{"1", "2", "3", "4", "5", "6", "7", "8"}, {"a"}};
}

void TestCsvLoader::splitsLinesAndFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Table, rows);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, bytes), -1);

    // The file's lines fill rows 1 to N. On a new grid, row 0 stays empty.
    QCOMPARE(grid.RowCount(), rows.size() + 1);
    QCOMPARE(dataRows(grid), rows);
    QCOMPARE(rowCells(grid, 0), QStringList());
    int widest = 6;
    for (const QStringList &row : rows)
        widest = qMax(widest, int(row.size()));
    // The column count is six at least, and otherwise the widest line's field count, which is 8 in
    // the last case.
    QCOMPARE(grid.ColumnCount(), widest);
}

void TestCsvLoader::decodesByteOrderMarksElseUtf8OrWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Table>("rows");

    const QString text = QStringLiteral("\u00E9,\u20AC\r\nR1b,\u00C5\u00F1");
    const Table decoded = {{"\u00E9", "\u20AC"}, {"R1b", "\u00C5\u00F1"}};
    QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + text.toUtf8() << decoded;
    QTest::newRow("UTF-16LE mark") << "\xFF\xFE" + utf16(text, QSysInfo::LittleEndian) << decoded;
    QTest::newRow("UTF-16BE mark") << "\xFE\xFF" + utf16(text, QSysInfo::BigEndian) << decoded;
    QTest::newRow("UTF-8 without mark") << text.toUtf8() << decoded;
    // One byte that is not valid UTF-8, anywhere in the file, makes the whole file Windows-1252.
    // The earlier UTF-8 sequences are then decoded byte by byte.
    QTest::newRow("one byte that is not UTF-8 makes the file Windows-1252")
        << text.toUtf8() + "\xE9" << Table{{"\u00C3\u00A9", "\u00E2\u201A\u00AC"}, {"R1b", "\u00C3\u2026\u00C3\u00B1\u00E9"}};
    QTest::newRow("Windows-1252 high half")
        << QByteArray("\x80,\x8A\x9C\x9F,\xA0\xE9\xFF") << Table{{"\u20AC", "\u0160\u0153\u0178", "\u00A0\u00E9\u00FF"}};
    // The bytes that Windows-1252 leaves undefined map to the code points of the same value.
    QTest::newRow("Windows-1252 undefined bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << Table{{"\u0081\u008D\u008F\u0090\u009D"}};
    // Only the first mark is removed. A second one stays in the text as U+FEFF.
    QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a") << Table{{QStringView(u"\uFEFFa").toString()}};
    // After a UTF-8 mark there is no fallback to Windows-1252: invalid bytes become U+FFFD.
    QTest::newRow("invalid UTF-8 after a mark")
        << QByteArray("\xEF\xBB\xBF" "a\xC3,\xFF,c") << Table{{"a\uFFFD", "\uFFFD", "c"}};
    // After the two-byte mark there are five bytes. "a" and "," decode, and the lone last byte
    // becomes U+FFFD.
    QTest::newRow("odd UTF-16 byte count") << QByteArray("\xFF\xFE" "a\0,\0b", 7) << Table{{"a", "\uFFFD"}};
}

void TestCsvLoader::decodesByteOrderMarksElseUtf8OrWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Table, rows);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, bytes), -1);

    QCOMPARE(dataRows(grid), rows);
}

void TestCsvLoader::choosesDelimiterFromFirstTwoLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Table>("rows");

    // The first line has semicolons only inside quotes, plus five commas. Commas are chosen, and
    // the quoted note stays one field.
    QTest::newRow("index lines") << QByteArray("\"NOTE: a; b; c\",,,,,\r\nName,Subgroup Name,Alternate Names,rs numbers,Build 37 Number,Mutation Info\r\nM269,R1b1a2,,rs9786153,22739367,T->C")
                                 << Table{{"NOTE: a; b; c"}, {"Name", "Subgroup Name", "Alternate Names", "rs numbers", "Build 37 Number", "Mutation Info"}, {"M269", "R1b1a2", "", "rs9786153", "22739367", "T->C"}};
    QTest::newRow("semicolons") << QByteArray("a;b;c\r\n\"d;1\";e,2;f") << Table{{"a", "b", "c"}, {"d;1", "e,2", "f"}};
    // A tab in the first line is chosen over the comma in it, so "b,1" stays one field.
    QTest::newRow("tabs") << QByteArray("a\tb,1\r\nc\td") << Table{{"a", "b,1"}, {"c", "d"}};
    QTest::newRow("one line of semicolons") << QByteArray("a;b;c") << Table{{"a", "b", "c"}};
    // The first line has two semicolons and one comma, and the second line has one of each. Commas
    // are chosen.
    QTest::newRow("second line decides against semicolons") << QByteArray("a;b;c,d\r\ne,f;g\r\nh;i,j") << Table{{"a;b;c", "d"}, {"e", "f;g"}, {"h;i", "j"}};
    // With no delimiter at all, each line is one field.
    QTest::newRow("no separator at all") << QByteArray("abc\r\ndef") << Table{{"abc"}, {"def"}};
}

void TestCsvLoader::choosesDelimiterFromFirstTwoLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Table, rows);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, bytes), -1);

    QCOMPARE(dataRows(grid), rows);
}

void TestCsvLoader::failsBeforeChangingAnyCell_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const auto file = [this](const char *name, const QByteArray &bytes) { return writeFixture(m_dir, bytes, QString::fromLatin1(name)); };
    const QString missing = m_dir.filePath(QStringLiteral("no-such-folder/SNP-Index.csv"));
    // A file that holds only a byte order mark counts as empty, like a file of zero bytes.
    QTest::newRow("empty file") << file("empty.csv", {}) << QStringLiteral("File is empty");
    QTest::newRow("UTF-8 mark only") << file("utf8-mark.csv", "\xEF\xBB\xBF") << QStringLiteral("File is empty");
    QTest::newRow("UTF-16LE mark only") << file("utf16le-mark.csv", "\xFF\xFE") << QStringLiteral("File is empty");
    QTest::newRow("UTF-16BE mark only") << file("utf16be-mark.csv", "\xFE\xFF") << QStringLiteral("File is empty");
    // After the file name, the message carries the system's error text.
    QTest::newRow("missing file") << missing << QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing);
    // The UTF-32 LE mark begins with the UTF-16 LE one; taken for that, the text would be
    // read as UTF-16 with a NUL at its start.
    QTest::newRow("UTF-32 LE mark") << file("utf32le.csv", QByteArray("\xFF\xFE\0\0a\0\0\0,\0\0\0b\0\0\0", 16))
                                    << QStringLiteral("Cannot open file \"%1\". UTF-32 text is not supported").arg(m_dir.filePath("utf32le.csv"));
    QTest::newRow("UTF-32 BE mark") << file("utf32be.csv", QByteArray("\0\0\xFE\xFF\0\0\0a", 8))
                                    << QStringLiteral("Cannot open file \"%1\". UTF-32 text is not supported").arg(m_dir.filePath("utf32be.csv"));
    QTest::newRow("folder") << m_dir.path() << QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(m_dir.path());
    // Opened as it was, a FIFO would block the load until some program wrote to it.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.csv"));
    // mkfifo runs only if the name is not already taken from an earlier run of this data function.
    QVERIFY(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("FIFO") << fifo << QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(fifo);
    // Sparse: no disk space is used, and the size alone refuses it before anything is read.
    const QString huge = m_dir.filePath(QStringLiteral("huge.csv"));
    QFile hugeFile(huge);
    // Resizing to 1 GiB plus one byte puts the file exactly one byte over the limit.
    QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize((qint64(1) << 30) + 1));
    QTest::newRow("over 1 GiB") << huge << QStringLiteral("Cannot open file \"%1\". The file is larger than 1 GiB").arg(huge);
    // A kernel attribute reports a size of a page and holds a few bytes: the file ends before
    // the size it had when it was opened, as one cut short while it is read does; once within
    // the first four bytes, which are read first, once after them.
    const auto changed = [](const QString &path) { return QStringLiteral("Cannot open file \"%1\". The file changed while it was read").arg(path); };
    for (const char *attribute : {"/sys/kernel/profiling", "/sys/kernel/mm/transparent_hugepage/enabled"}) {
        const QString path = QString::fromLatin1(attribute);
        QFile kernelFile(path);
        // A row is added only where the attribute's reported size is larger than what reading it
        // gives. Where the attribute is absent, or reads in full, the case is left out.
        if (kernelFile.open(QIODevice::ReadOnly) && kernelFile.size() > kernelFile.readAll().size())
            QTest::newRow(qPrintable(QStringLiteral("ends before its size: ") + path)) << path << changed(path);
    }
}

void TestCsvLoader::failsBeforeChangingAnyCell()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    SnpGrid grid;
    // The grid holds seven columns and cells in row 0, at (6, 11) and in between. Any change made
    // by a failed load would therefore show.
    grid.RaiseColumnCount(7);
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(6, 11, QStringLiteral("last"));
    grid.SetCells(2, 3, QStringLiteral("kept"));
    const Table before = snapshot(grid);
    QSignalSpy about(&grid, &SnpGrid::aboutToChange);
    QSignalSpy cell(&grid, &SnpGrid::cellChanged);

    QString thrown;
    try {
        grid.LoadFromCSV(path, -1);
    } catch (const KelvError &error) {
        thrown = error.message();
    }

    // A message that ends in * is compared by its prefix only, and the text thrown must go past
    // that prefix.
    if (message.endsWith(u'*')) {
        QVERIFY2(thrown.startsWith(message.chopped(1)), qPrintable(thrown));
        QVERIFY2(thrown.size() > message.size(), qPrintable(thrown));
    } else {
        QCOMPARE(thrown, message);
    }
    // Nothing may change: not the cells, not the column count, no signals, and no update bracket
    // left open.
    QCOMPARE(snapshot(grid), before);
    QCOMPARE(grid.ColumnCount(), 7);
    QCOMPARE(about.count(), 0);
    QCOMPARE(cell.count(), 0);
    QVERIFY(!grid.IsUpdating());
}

// The text store's offsets are 32-bit; a store that would pass its limit refuses the file
// rather than wrap. The limit is lowered so that a small file reaches it.
void TestCsvLoader::storeLimitRefusesTheFileAndKeepsTheGrid()
{
    SnpGrid grid;
    // The limit is 40 characters, so a file of a few short lines can reach it.
    grid.SetCharacterLimit(40);
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(1, 2, QStringLiteral("kept"));
    const Table before = snapshot(grid);
    const QString fits = writeFixture(m_dir, "M269,R1b1a2\r\nL21,R1b\r\n", QStringLiteral("fits.csv"));
    const QString tooLong = writeFixture(m_dir, "M269,R1b1a2,,rs9786153,22739367,T->C\r\nL21,R1b\r\n", QStringLiteral("long.csv"));

    QString thrown;
    try {
        grid.LoadFromCSV(tooLong, -1);
    } catch (const KelvError &error) {
        thrown = error.message();
    }
    QCOMPARE(thrown, QStringLiteral("Cannot open file \"%1\". The index would hold more than 40 characters").arg(tooLong));
    QCOMPARE(snapshot(grid), before);

    // After the refusal, the same grid still loads a file within the limit, and its title cell
    // survives the load.
    grid.LoadFromCSV(fits, -1);
    QCOMPARE(dataRows(grid), (Table{{"M269", "R1b1a2"}, {"L21", "R1b"}}));
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("SNP"));
}

// When memory runs out the user learns that in words, and the grid keeps what it held.
void TestCsvLoader::allocationFailureKeepsTheGrid()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer reserves address space of its own; the limit would stop it");
#endif
    const QString path = writeFixture(m_dir, QByteArray("M269,R1b1a2,,rs9786153,22739367,T->C\r\n").repeated(400000),
                                      QStringLiteral("big.csv"));
    SnpGrid grid;
    grid.SetCells(0, 1, QStringLiteral("kept"));
    const Table before = snapshot(grid);
    rlimit original{};
    QVERIFY(getrlimit(RLIMIT_AS, &original) == 0);
    rlimit tight = original;
    // Address space is capped at the current size plus 24 MiB. That is too little for the
    // 400,000-line file, 38 bytes a line or about 15 MB, together with what loading it takes.
    tight.rlim_cur = rlim_t(processMemory("VmSize") + (24 << 20));
    QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
    QString thrown;
    try {
        grid.LoadFromCSV(path, -1);
    } catch (const KelvError &error) {
        thrown = error.message();
    }
    // The limit is restored before any QCOMPARE. A failing check returns early and would otherwise
    // leave the limit in place for later tests.
    setrlimit(RLIMIT_AS, &original);
    QFile::remove(path);

    QCOMPARE(thrown, QStringLiteral("Not enough memory to load \"%1\"").arg(path));
    QCOMPARE(snapshot(grid), before);
    QVERIFY(!grid.IsUpdating());
}

void TestCsvLoader::columnCountIsNeverLowered()
{
    SnpGrid grid;
    // The eight fields of the first line widen the grid to eight columns.
    grid.LoadFromCSV(writeFixture(m_dir, "1,2,3,4,5,6,7,8\r\na,b\r\nc\r\nd\r\ne\r\n"), -1);
    QCOMPARE(grid.ColumnCount(), 8);
    QCOMPARE(grid.RowCount(), 6);

    // The Open command clears the grid and loads the next file into it.
    grid.Clear();
    grid.LoadFromCSV(writeFixture(m_dir, "a,b,c,d,e,f\r\ng,h,i,j,k,l"), -1);
    // Neither Clear nor a six-field file lowers the column count from eight.
    QCOMPARE(grid.ColumnCount(), 8);
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(dataRows(grid), (Table{{"a", "b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k", "l"}}));
}

// The loader writes only the fields the file has, from row 1 down.
void TestCsvLoader::rowZeroAndWiderCellsStay()
{
    SnpGrid grid;
    const QStringList titles = {"SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"};
    for (int column = 0; column < titles.size(); ++column)
        grid.SetCells(column, 0, titles[column]);
    grid.SetCells(5, 2, QStringLiteral("left over"));

    // Each line has only two fields, so the cell that row 2 held in column 5 keeps its text. The
    // doubled quote becomes one quote.
    grid.LoadFromCSV(writeFixture(m_dir, "M269,\"R1b\"\"1a2\"\r\nL21,R1b1a2a1a2c\r\n"), -1);

    QCOMPARE(rowCells(grid, 0), titles);
    QCOMPARE(dataRows(grid), (Table{{"M269", "R1b\"1a2"}, {"L21", "R1b1a2a1a2c", "", "", "", "left over"}}));
}

void TestCsvLoader::maximumRowsStopsEarly_data()
{
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("rowCount");

    // -1 and 0 both mean no limit. A limit of 2 gives two data rows plus row 0.
    QTest::newRow("-1 loads every line") << -1 << 5;
    QTest::newRow("0 loads every line") << 0 << 5;
    QTest::newRow("2 stops after two lines") << 2 << 3;
    QTest::newRow("more than there are") << 10 << 5;
}

void TestCsvLoader::maximumRowsStopsEarly()
{
    QFETCH(int, maxRows);
    QFETCH(int, rowCount);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, "a\r\nb\r\nc\r\nd\r\n"), maxRows);

    QCOMPARE(grid.RowCount(), rowCount);
    QCOMPARE(dataRows(grid), Table({{"a"}, {"b"}, {"c"}, {"d"}}).mid(0, rowCount - 1));
}

void TestCsvLoader::loadIsOneUpdateBracket()
{
    SnpGrid grid;
    QSignalSpy about(&grid, &SnpGrid::aboutToChange);
    QSignalSpy changed(&grid, &SnpGrid::changed);
    QSignalSpy cell(&grid, &SnpGrid::cellChanged);

    QByteArray bytes;
    for (int line = 0; line < 2500; ++line)
        bytes += "S" + QByteArray::number(line) + ",R1b\r\n";
    grid.LoadFromCSV(writeFixture(m_dir, bytes), -1);

    // 2,500 lines give one aboutToChange and one changed, and no cellChanged for any cell.
    QCOMPARE(about.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(cell.count(), 0);
    QCOMPARE(grid.RowCount(), 2501);
    QCOMPARE(grid.Cells(0, 2500), QStringLiteral("S2499"));
    QCOMPARE(grid.Cells(0, 1001), QStringLiteral("S1000"));
}

void TestCsvLoader::partsAgreeWithWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxRows");

    const QByteArray mark = "\xEF\xBB\xBF";
    // Pads the file to `size` bytes, so `tail` starts exactly that far in. At kPart - 3 with
    // "ab\r\n", the CR is the last byte of the first part and the LF the first byte of the second.
    const auto at = [](qsizetype size, const QByteArray &tail) {
        QByteArray text;
        padTo(text, size);
        return text + tail + "after,the,boundary\r\n";
    };
    QTest::newRow("CR LF split between parts") << at(kPart - 3, "ab\r\n") << 0;
    // The CR of "a\rb" lands on byte kPart - 1, the last byte of the first part.
    QTest::newRow("lone CR last in a part") << at(kPart - 2, "a\rb,c\r\n") << 0;
    QTest::newRow("LF first in a part") << at(kPart - 1, "a\n") << 0;
    QTest::newRow("line starting a part") << at(kPart, "a,b\r\n") << 0;
    QTest::newRow("after a mark, CR LF split") << mark + at(kPart - 3, "ab\r\n") << 0;
    QTest::newRow("quoted fields across parts") << at(kPart - 6, "x,\"a,b\"\"c\",\"y\r\n") << 0;
    QTest::newRow("UTF-8 character across parts") << at(kPart - 1, "\xE2\x82\xAC,\xF0\x9F\xA7\xAC\r\n") << 0;
    QTest::newRow("vertical tabs across parts") << at(kPart - 2, "\v\v\v\v,\v\v\r\n") << 0;
    // 3 * kPart / 10 repeats of a 9-byte piece make one line about 2.7 parts long.
    QTest::newRow("a line longer than two parts")
        << at(kPart - 10, QByteArray("ab,\"c,d\",").repeated(3 * kPart / 10) + "\r\n") << 0;
    QTest::newRow("stop after lines of the second part") << at(kPart + 100, "a\r\n") << 30000;

    // A fixed seed gives the same random lines on every run.
    QRandomGenerator random(20150101);
    const QByteArray mixture = randomLines(random, 3 * kPart);
    QTest::newRow("random lines, UTF-8") << mixture << 0;
    QTest::newRow("random lines, UTF-8 with a mark") << mark + mixture << 0;
    // One byte that is not UTF-8, in the last part: the whole file is Windows-1252.
    QTest::newRow("random lines, one byte not UTF-8") << mixture + "\xFF" << 0;
    // UTF-16 LE with a mark. The reference decodes the very same bytes.
    QTest::newRow("random lines, UTF-16") << "\xFF\xFE" + utf16(QString::fromUtf8(mixture), QSysInfo::LittleEndian) << 0;
}

// The text is parsed in parts on several threads: the rows must be those that the rules make
// of the whole text, wherever the parts meet.
void TestCsvLoader::partsAgreeWithWholeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxRows);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, bytes), maxRows);

    // Row by row as far as the expected fields go, and one cell past them: a grid as wide
    // as the longest line is too wide to copy whole.
    const Table expected = wholeTextRows(bytes, maxRows);
    QCOMPARE(grid.RowCount(), expected.size() + 1);
    for (int row = 0; row < expected.size(); ++row) {
        QStringList cells;
        for (int column = 0; column <= expected[row].size(); ++column)
            cells << grid.Cells(column, row + 1);
        // The extra empty string stands for the cell one past the expected fields, which must be
        // empty.
        if (cells != expected[row] + QStringList{QString()})
            QCOMPARE(cells, expected[row] + QStringList{QString()});
    }
    int widest = 6;
    for (const QStringList &row : expected)
        widest = qMax(widest, int(row.size()));
    // The check is >= because the reference rows are trimmed of trailing empty fields, so the grid
    // may be wider.
    QVERIFY(grid.ColumnCount() >= widest);
}

void TestCsvLoader::bundledIndexLoadsEveryLine()
{
    SnpGrid grid;
    grid.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);

    // 20,783 lines plus row 0. The first two lines, a note and the file's own column names, are
    // loaded as data.
    QCOMPARE(grid.RowCount(), 20784);
    QCOMPARE(grid.ColumnCount(), 6);
    QCOMPARE(rowCells(grid, 0), QStringList());
    QCOMPARE(grid.Cells(0, 1), QStringLiteral("NOTE: ISOGG Y-DNA SNP Index 2015 (isogg.org), CC BY-SA 3.0"));
    QCOMPARE(rowCells(grid, 2), (QStringList{"Name", "Subgroup Name", "Alternate Names", "rs numbers", "Build 37 Number", "Mutation Info"}));
    QCOMPARE(rowCells(grid, 3), (QStringList{"12f2.1", "J (Notes)"}));
    QCOMPARE(rowCells(grid, 20783), (QStringList{"ZW09", "R1b1a2a1a2c1b2a1a1b", "", "", "28804948", "A->T"}));
}

// Memory must follow the file, not a fixed cap: a small machine without swap refuses a
// reservation of gigabytes, and the load would fail on the bundled index.
void TestCsvLoader::loadNeedsNoMoreAddressSpaceThanTheFile()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer reserves address space of its own; the limit would stop it");
#endif
    rlimit original{};
    QVERIFY(getrlimit(RLIMIT_AS, &original) == 0);
    rlimit tight = original;
    // The cap is the current size plus 256 MiB.
    tight.rlim_cur = rlim_t(processMemory("VmSize") + (256 << 20));
    QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
    // qScopeGuard restores the limit even when a check below returns early.
    const auto restore = qScopeGuard([&original] { setrlimit(RLIMIT_AS, &original); });

    SnpGrid grid;
    bool refused = false;
    try {
        grid.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
    } catch (const std::bad_alloc &) {
        refused = true;
    }

    QVERIFY2(!refused, "the load asked for far more memory than the file needs");
    QCOMPARE(grid.RowCount(), 20784);
}

void TestCsvLoader::leavesTheUsersFilesUntouched()
{
    QTemporaryDir home;
    const QByteArray bytes("\xEF\xBB\xBF" "a,b\r\nc,d\r\n");
    const QString path = writeFixture(home, bytes, QStringLiteral("SNP-Index.csv"));
    const QString empty = writeFixture(home, {}, QStringLiteral("empty.csv"));
    // The index is read-only, so the load must work without write access.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Records the name, size and modification time of every entry, hidden and system ones
    // included, so any file the loads create, change or remove shows up.
    const auto listing = [&home] {
        QStringList entries;
        for (const QFileInfo &entry : QDir(home.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            entries << QStringLiteral("%1 %2 %3").arg(entry.fileName()).arg(entry.size()).arg(entry.lastModified().toMSecsSinceEpoch());
        return entries;
    };
    const QStringList before = listing();

    SnpGrid grid;
    grid.LoadFromCSV(path, -1);
    QVERIFY_THROWS_EXCEPTION(KelvError, grid.LoadFromCSV(empty, -1));
    QVERIFY_THROWS_EXCEPTION(KelvError, grid.LoadFromCSV(home.filePath(QStringLiteral("absent.csv")), -1));

    // The grid still holds the first file after the two failed loads: "d" is the second field of
    // "c,d".
    QCOMPARE(grid.Cells(1, 2), QStringLiteral("d"));
    QCOMPARE(listing(), before);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestCsvLoader::badInputLoads_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QRandomGenerator random(42);
    // 256 KiB of random bytes from a seeded generator.
    QByteArray garbage(256 * 1024, Qt::Uninitialized);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("NUL bytes") << QByteArray(64 * 1024, '\0');
    QTest::newRow("quotes and delimiters only") << QByteArray("\"\",\"\"\",\",\"\"\"\"\r\n\",\"\r\n\"\"\",\r\n").repeated(1000);
    QTest::newRow("invalid UTF-8 after a mark") << QByteArray("\xEF\xBB\xBF") + garbage;
    QTest::newRow("garbage after a UTF-16 mark") << QByteArray("\xFE\xFF") + garbage;
}

// Whatever the bytes, the load succeeds and makes one row of each line.
void TestCsvLoader::badInputLoads()
{
    QFETCH(QByteArray, bytes);
    SnpGrid grid;

    grid.LoadFromCSV(writeFixture(m_dir, bytes), -1);

    // Count the lines the way the loader must see them. The marked inputs decode to other
    // text, so only their row count's lower bound is known.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFE\xFF")) {
        QVERIFY(grid.RowCount() >= 2);
        return;
    }
    qsizetype lines = 0;
    // Counts lines as the loader must split them. CR LF is one break, a lone CR or LF ends a line,
    // and text after the last break makes one more line. For example, "a\rb" gives 2.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++lines;
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (i + 1 == bytes.size()) {
            ++lines;
        }
    }
    // One extra row for row 0.
    QCOMPARE(grid.RowCount(), lines + 1);
    QVERIFY(!grid.IsUpdating());
}

void TestCsvLoader::bigInputLoadsWithProportionalMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cellStart");
    QTest::addColumn<int>("cellSize");

    // Short lines follow, so that a grid storing rows x columns would need billions of cells.
    QTest::newRow("a line of 1,000,000 fields")
        << QByteArray("x,").repeated(999999) + "end\r\n" + QByteArray("a,b\r\n").repeated(1000)
        << 1002 << 1000000 << 999999 << 1 << QStringLiteral("end") << 3;
    // The quote never closes, so the whole line, delimiters and all, is one field.
    QTest::newRow("a 50 MB line with an unterminated quote")
        << "\"" + QByteArray("R1b1a2a1a2c1b2a1a1b,").repeated(50 * 1024 * 1024 / 20)
        << 2 << 6 << 0 << 1 << QStringLiteral("R1b1a2a1a2c1b2a1a1b,R1b") << 50 * 1024 * 1024;
    // Each CR LF is a line with no fields, giving 1,000,000 rows plus row 0 in six columns. The
    // last row is empty.
    QTest::newRow("1,000,000 empty lines")
        << QByteArray("\r\n").repeated(1000000) << 1000001 << 6 << 0 << 1000000 << QString() << 0;
}

void TestCsvLoader::bigInputLoadsWithProportionalMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rowCount);
    QFETCH(int, columnCount);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, cellStart);
    QFETCH(int, cellSize);
    const QString path = writeFixture(m_dir, bytes, QStringLiteral("big.csv"));
    const qint64 fileBytes = bytes.size();
    // The peak is reset first, so VmHWM afterwards is the load's peak, and VmRSS is the base it
    // grew from.
    resetPeakMemory();
    const qint64 before = processMemory("VmRSS");

    SnpGrid grid;
    grid.LoadFromCSV(path, -1);

    const qint64 peak = processMemory("VmHWM");
    QFile::remove(path);
    QCOMPARE(grid.RowCount(), rowCount);
    QCOMPARE(grid.ColumnCount(), columnCount);
    QVERIFY(grid.CellView(column, row).startsWith(cellStart));
    // In the 50 MB case, the unterminated quote takes the whole line into one cell of 52,428,800
    // characters.
    QCOMPARE(grid.CellView(column, row).size(), cellSize);
    // The file, its text and the stored cells each take a few times the file's size; the
    // bound leaves room for allocator and sanitizer overhead.
    const qint64 bound = 8 * fileBytes + 64 * 1024 * 1024;
    QVERIFY2(peak - before <= bound,
             qPrintable(QStringLiteral("peak grew by %1 MB for a %2 MB file").arg((peak - before) >> 20).arg(fileBytes >> 20)));
}

QTEST_GUILESS_MAIN(TestCsvLoader)
#include "test_csvloader.moc"
