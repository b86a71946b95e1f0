/*
 * Tests CleanIndex and the one-pass LoadedIndex::Load against grids filled the way the loader
 * fills them. The fill helpers put line k into row k and leave row 0 for titles, so each test can
 * start from plain text. Each test checks one side of cleaning: the formatted Location and
 * Mutation cells, the number grammar of FormatPosition, trimming, and which leading note, title
 * and blank-haplogroup rows are dropped. Other tests check that a grid too full for the new texts
 * is left unchanged, that dropped rows give back their memory, and that the one-pass load gives
 * the same grid as a load followed by a clean.
 */
#include "support/FixtureFiles.h"
#include "support/GridTable.h"
#include "support/NumberFormats.h"
#include "support/ProcessMemory.h"

#include "core/KelvError.h"
#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/text/StatusTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QRandomGenerator>

#include <limits>

namespace {

// A grid as the loader leaves it: row 0 untouched, the fields of line k in row k, written
// untrimmed; an empty line leaves its row empty.
void fill(SnpGrid &grid, const Table &lines)
{
    // One row more than there are lines, because row 0 is kept for titles; two lines give three
    // rows, with line k in row k + 1.
    grid.SetRowCount(int(lines.size()) + 1);
    for (int k = 0; k < lines.size(); ++k) {
        // Called with each line's field count before its cells are written, so every cell of that
        // line has a column to go into.
        grid.RaiseColumnCount(int(lines[k].size()));
        for (int column = 0; column < lines[k].size(); ++column)
            grid.SetCells(column, k + 1, lines[k][column]);
    }
}

// Index lines in the shape of the generated benchmark files, over about `size` bytes, with
// the given line break: positions, ranges, mutations, quoted other names, blank haplogroups.
QByteArray indexLines(qsizetype size, const QByteArray &lineBreak)
{
    // A fixed seed makes the generated text the same on every run, so a failing case can be
    // repeated.
    QRandomGenerator random(20150101);
    // A note line and then the title line come first, the two leading lines that cleaning drops,
    // as the keptRows cases show.
    QByteArray text = "\"NOTE: generated\",,,,," + lineBreak + "Name,Subgroup Name,Alternate Names,rs numbers,Build 37 Number,Mutation Info" + lineBreak;
    // Whole lines are added until the size is reached, so the text can exceed `size` by up to one
    // line, and it always ends in a line break.
    while (text.size() < size) {
        text += "M" + QByteArray::number(random.bounded(100000)) + ",";
        // About one haplogroup in 500 is a single blank, which makes a row that cleaning removes.
        text += random.bounded(500) == 0 ? QByteArray(" ") : "R1b1a" + QByteArray::number(random.bounded(30));
        // About one row in ten has a quoted alternate name that holds a comma, so the loader must
        // keep quoted commas inside one field.
        text += random.bounded(10) == 0 ? ",\"L21, S145\"," : ",,";
        text += random.bounded(20) == 0 ? "rs9786153," : ",";
        const QByteArray position = QByteArray::number(random.bounded(2650000, 28800000));
        // About one location in 50 is a range of the form p..p.
        text += random.bounded(50) == 0 ? position + ".." + position : position;
        // About one mutation in 100 is padded with blanks, which cleaning trims.
        text += random.bounded(100) == 0 ? ", G->A " : ",C->T";
        text += lineBreak;
    }
    return text;
}

// The same from lines of comma-separated fields.
void fill(SnpGrid &grid, const QStringList &lines)
{
    Table fields;
    // An empty line needs the explicit empty list, because splitting an empty string gives one
    // empty field and would leave a cell in the row.
    for (const QString &line : lines)
        fields << (line.isEmpty() ? QStringList() : line.split(u','));
    fill(grid, fields);
}

} // namespace

class TestIndexCleaner : public QObject
{
    Q_OBJECT

private slots:
    // Location and Mutation of one row after CleanIndex; ␣ in the cell texts is a blank.
    void cleanedLocationAndMutation_data()
    {
        QTest::addColumn<bool>("isGerman");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("mutation");
        QTest::addColumn<QString>("expectedLocation");
        QTest::addColumn<QString>("expectedMutation");

        // Each case lists its input Location and Mutation, the expected Location with word wrap on
        // and off, and the expected Mutation with word wrap on and off.
        struct Case
        {
            const char *name;
            const char *location;
            const char *mutation;
            const char *wrapped;
            const char *unwrapped;
            const char *wrappedMutation;
            const char *unwrappedMutation;
        };
        // The expected texts show that a position is right-aligned to ten characters and that a
        // range joins two such pieces. With word wrap on, the join is " .. " and A->G becomes "A
        // -> G"; with it off, the join is ".." and the arrow keeps no blanks.
        const Case cases[] = {
            {"position", "2887824", "A->G", "␣2,887,824", "␣2,887,824", "A␣->␣G", "A->G"},
            {"padded position", "␣2887824␣", "␣G->A␣", "␣2,887,824", "␣2,887,824", "G␣->␣A", "G->A"},
            {"eight digits", "14000000", "", "14,000,000", "14,000,000", "", ""},
            {"range", "2887824..2887830", "A␣->␣G", "␣2,887,824␣..␣␣2,887,830", "␣2,887,824..␣2,887,830",
             "A␣->␣G", "A␣->␣G"},
            {"short range", "123..456", "AT->ATT", "␣␣␣␣␣␣␣123␣..␣␣␣␣␣␣␣␣456", "␣␣␣␣␣␣␣123..␣␣␣␣␣␣␣456",
             "AT␣->␣ATT", "AT->ATT"},
            {"wide range", "14000000..14000500", "", "14,000,000␣..␣14,000,500", "14,000,000..14,000,500", "", ""},
            {"decimal rounds", "2887824.6", "", "␣2,887,825", "␣2,887,825", "", ""},
            {"grouped text stays", "2,887,824", "", "2,887,824", "2,887,824", "", ""},
            {"empty", "", "", "", "", "", ""},
            {"twelve characters are one position", "2887824.6000", "", "␣2,887,825", "␣2,887,825", "", ""},
            {"thirteen characters are a range", "2887824.60000", "", "␣2,887,824␣..␣␣␣␣␣␣␣␣␣␣0",
             "␣2,887,824..␣␣␣␣␣␣␣␣␣0", "", ""},
            {"long number without full stop", "0000022739367", "", "22,739,367", "22,739,367", "", ""},
            {"long text without full stop", "␣approximately␣", "", "␣approximately␣", "␣approximately␣", "", ""},
            {"range with text pieces", "␣a␣..␣b␣", "", "a␣..␣b", "a..b", "", ""},
            {"open-ended range", "5..", "", "␣␣␣␣␣␣␣␣␣5␣..␣", "␣␣␣␣␣␣␣␣␣5..", "", ""},
            {"mutation without arrow", "", "␣ins␣", "", "", "ins", "ins"},
            {"mutation without hyphen", "", "A>G", "", "", "A>G", "A>G"},
            {"mutation without head", "", "del-3", "", "", "del-3", "del-3"},
        };
        for (const Case &c : cases) {
            // ␣ is written in the table so that blanks can be seen; here each one becomes a real
            // space.
            const auto blanks = [](const char *text) { return QString::fromUtf8(text).replace(u'␣', u' '); };
            // Every table case runs with the English format; the German cases follow separately.
            QTest::addRow("%s, word wrap on", c.name) << false << true << blanks(c.location) << blanks(c.mutation)
                                                      << blanks(c.wrapped) << blanks(c.wrappedMutation);
            QTest::addRow("%s, word wrap off", c.name) << false << false << blanks(c.location)
                                                       << blanks(c.mutation) << blanks(c.unwrapped)
                                                       << blanks(c.unwrappedMutation);
        }
        // In the German format the full stop groups thousands and the comma is the decimal
        // separator. So "2887824,5" rounds to 2.887.825, and "2887824.5" is no number at all and
        // stays as it was.
        QTest::newRow("German position") << true << true << "2887824" << "" << " 2.887.824" << "";
        QTest::newRow("German range") << true << true << "2887824..2887830" << "" << " 2.887.824 ..  2.887.830" << "";
        QTest::newRow("German decimal comma") << true << false << "2887824,5" << "" << " 2.887.825" << "";
        QTest::newRow("German full stop is no decimal") << true << false << "2887824.5" << "" << "2887824.5" << "";
    }

    void cleanedLocationAndMutation()
    {
        QFETCH(bool, isGerman);
        QFETCH(bool, wordWrap);
        QFETCH(QString, location);
        QFETCH(QString, mutation);
        SnpGrid grid;
        // A single data line in row 1, with Location and Mutation in columns 4 and 5.
        fill(grid, Table{{"M1", "R1", "", "", location, mutation}});
        CleanIndex(grid, wordWrap, isGerman ? german() : english());
        // Two rows means row 0 plus the data row, which has the haplogroup R1 and so is kept.
        QCOMPARE(grid.RowCount(), 2);
        QTEST(grid.Cells(4, 1), "expectedLocation");
        QTEST(grid.Cells(5, 1), "expectedMutation");
    }

    // The number grammar of one position: sign, digits, the locale's decimal separator,
    // exponent, the range of a double; anything else leaves the text as it was.
    void formatPosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Leading zeros are dropped, and the result is padded on the left to ten characters.
        QTest::newRow("leading zeros") << "0002887824" << " 2,887,824";
        QTest::newRow("zeros only") << "000" << "         0";
        // Fifteen digits is the most that a position keeps. The cases that follow, which round to
        // sixteen digits or have more, stay as they were written.
        QTest::newRow("fifteen digits after zeros") << "000123456789012345" << "123,456,789,012,345";
        QTest::newRow("fifteen nines") << "999999999999999" << "999,999,999,999,999";
        QTest::newRow("fifteen digits, negative") << "-999999999999999.4" << "-999,999,999,999,999";
        QTest::newRow("1e14") << "1e14" << "100,000,000,000,000";
        // A number of more digits is no position; it stays as it was rather than growing
        // into as many as 411 characters.
        QTest::newRow("rounds to sixteen digits") << "999999999999999.5" << "999999999999999.5";
        QTest::newRow("1e15") << "1e15" << "1e15";
        QTest::newRow("1e308") << " 1e308 " << " 1e308 ";
        QTest::newRow("seventeen digits") << "12345678901234567" << "12345678901234567";
        QTest::newRow("plus sign") << "+5" << "         5";
        QTest::newRow("minus sign") << "-1234" << "    -1,234";
        // A negative zero is written without its sign.
        QTest::newRow("minus zero") << "-0" << "         0";
        QTest::newRow("exponent") << "1e3" << "     1,000";
        QTest::newRow("signed exponent") << "1.5E+2" << "       150";
        // 25e-1 is 2.5, which rounds up to 3, as 2887824.5 rounds up to 2,887,825 in the cases
        // above.
        QTest::newRow("negative exponent") << "25e-1" << "         3";
        QTest::newRow("fraction only") << ".5" << "         1";
        QTest::newRow("trailing separator") << "5." << "         5";
        // Tabs, other control characters, carriage returns and line feeds around the number are
        // trimmed. The no-break space in the next case is not trimmed, so that text is no number.
        QTest::newRow("controls trimmed") << QString("\t\x01 123\r\n") << "       123";
        QTest::newRow("no-break space stays") << QString("\u00A0123") << QString("\u00A0123");
        QTest::newRow("sixteen digits") << "1234567890123456" << "1234567890123456";
        QTest::newRow("largest double") << "1.7976931348623157e308" << "1.7976931348623157e308";
        QTest::newRow("beyond a double") << "1e309" << "1e309";
        QTest::newRow("400 digits") << QString("1" + QString(400, u'0')) << QString("1" + QString(400, u'0'));
        // A value too small for a double becomes zero rather than being refused.
        QTest::newRow("below a double is zero") << "1e-400" << "         0";
        QTest::newRow("long fraction below a double") << QString("0." + QString(400, u'0') + "1") << "         0";
        QTest::newRow("huge exponent of zero") << "0e99999999999999999999" << "         0";
        QTest::newRow("untrimmed text stays") << " abc " << " abc ";
        QTest::newRow("blank") << "  " << "  ";
        QTest::newRow("sign only") << "-" << "-";
        QTest::newRow("separator only") << "." << ".";
        QTest::newRow("exponent without digits") << "1e" << "1e";
        QTest::newRow("exponent without mantissa") << "e5" << "e5";
        QTest::newRow("two signs") << "--5" << "--5";
        QTest::newRow("sign after digits") << "5-" << "5-";
        QTest::newRow("two separators") << "1.2.3" << "1.2.3";
        QTest::newRow("inner blank") << "1 000" << "1 000";
        QTest::newRow("hexadecimal") << "0x1A" << "0x1A";
        QTest::newRow("infinity word") << "inf" << "inf";
        QTest::newRow("nan word") << "nan" << "nan";
        QTest::newRow("full-width digits") << QString("\uFF11\uFF12") << QString("\uFF11\uFF12");
    }

    void formatPosition()
    {
        QFETCH(QString, text);
        // Every case uses the English format, with the full stop as the decimal separator.
        QTEST(FormatPosition(text, english()), "expected");
    }

    void rowIsTrimmedAndFormatted()
    {
        SnpGrid grid;
        // " SNP1" in row 1 would be taken for a title line, so it comes second.
        fill(grid, {QString("\t\x01M2\x1f,\u00A0R1\u00A0, x ,\n rs2 \r, ,  , extra "),
                    " SNP1,A1b2 ,OTHER1,rs12345,2887824,C->T"});
        // Row 0 is given a padded text to show that cleaning never touches the title row.
        grid.SetCells(0, 0, QStringLiteral(" SNP "));
        CleanIndex(grid, true, english());

        // Neither line is dropped: both have haplogroups, and neither is a note or a title.
        QCOMPARE(grid.RowCount(), 3);
        QCOMPARE(grid.Cells(0, 0), QStringLiteral(" SNP "));
        // Column 4 keeps its single blank, because a blank location stays as it was, while the
        // blank Mutation in column 5 is trimmed to nothing. Column 6 lies beyond the six index
        // columns and keeps its padding.
        const QStringList first{"M2", "\u00A0R1\u00A0", "x", "rs2", " ", "", " extra "};
        const QStringList second{"SNP1", "A1b2", "OTHER1", "rs12345", " 2,887,824", "C -> T"};
        for (int c = 0; c < first.size(); ++c) {
            QCOMPARE(grid.Cells(c, 1), first[c]);
            // value() gives an empty string for column 6, which the second line lacks.
            QCOMPARE(grid.Cells(c, 2), second.value(c));
        }
    }

    void keptRows_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");

        const QStringList title{"Name,Subgroup Name,Alternate Names,rs numbers,Build 37 Number,Mutation Info"};
        // Row 1 is dropped as a note when it starts with NOTE in capitals or contains Link or .CSV
        // in capitals. The next row is then tested as a title line, which is dropped when it holds
        // Mutation, SNP in its first name or Haplo in its haplogroup.
        QTest::newRow("note and title") << QStringList{"NOTE: index,,,,,", title[0], "M1,R1"} << QStringList{"M1"};
        QTest::newRow("title only") << QStringList{title[0], "M1,R1"} << QStringList{"M1"};
        QTest::newRow("title by Mutation alone") << QStringList{"x,y,,,,Mutation", "M1,R1"} << QStringList{"M1"};
        QTest::newRow("note by Link") << QStringList{"see,Link here,", "M1,R1"} << QStringList{"M1"};
        QTest::newRow("note by .CSV") << QStringList{"see,x,FILE.CSV", "M1,R1"} << QStringList{"M1"};
        QTest::newRow("mixed-case Note stays") << QStringList{"Note,R1", "M1,R1"} << QStringList{"Note", "M1"};
        QTest::newRow("lower-case .csv stays") << QStringList{"see,R1,file.csv", "M1,R1"}
                                               << QStringList{"see", "M1"};
        QTest::newRow("SNP in first name taken for a title") << QStringList{"SNP12,R1", "M1,R1"} << QStringList{"M1"};
        QTest::newRow("Haplo in first haplogroup taken for a title") << QStringList{"M9,Haplo1", "M1,R1"}
                                                                     << QStringList{"M1"};
        // Only one note line is looked for. The second NOTE line is tested just as a title and
        // stays, because it has a haplogroup.
        QTest::newRow("second note line is tested as a title only") << QStringList{"NOTE 1,,", "NOTE 2,R1", "M1,R1"}
                                                                    << QStringList{"NOTE 2", "M1"};
        QTest::newRow("second title line stays") << QStringList{title[0], title[0], "M1,R1"}
                                                 << QStringList{"Name", "M1"};
        QTest::newRow("title test only on row 1") << QStringList{"M1,R1", "SNP2,R2"} << QStringList{"M1", "SNP2"};
        // Rows whose haplogroup is missing, empty or only blanks and tabs are removed. A no-break
        // space counts as text, so M4 stays.
        QTest::newRow("blank haplogroups removed")
            << QStringList{"M1,R1", "M2, \t", "", "M3", "M4,\u00A0", "M5,R5", "M6,", "", "M7,R7"}
            << QStringList{"M1", "M4", "M5", "M7"};
        QTest::newRow("note line alone") << QStringList{"NOTE,,"} << QStringList{};
        QTest::newRow("no data rows") << QStringList{} << QStringList{};
        QTest::newRow("only empty lines") << QStringList{"", "", ""} << QStringList{};
    }

    void keptRows()
    {
        QFETCH(QStringList, lines);
        SnpGrid grid;
        fill(grid, lines);
        // Word wrap only changes formatting, so it has no bearing on which rows stay.
        CleanIndex(grid, false, english());
        // The expected list holds the first cells of the rows that stay, in their order.
        QTEST(columnTexts(grid, 0), "kept");
    }

    // The formatted texts are written before any cell changes, so a store that cannot take
    // them all leaves the grid as it was, and the error says why.
    void storeLimitLeavesTheGridAsItWas()
    {
        SnpGrid grid;
        // Cleaning drops the note line and M2, whose haplogroup is empty, and it trims and formats
        // the rest.
        fill(grid, QStringList{"NOTE,,", " M1 ,R1,,,2887824,A->G", "M2,,,,5,C->T", "M3,R1b,,,123..456,G->A"});
        qsizetype characters = 0;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column = 0; column < grid.ColumnCount(); ++column)
                characters += grid.CellView(column, row).size();
        // Twenty spare characters are too few for the formatted texts: 2887824 grows by three
        // characters, and 123..456 grows from 8 to 24.
        grid.SetCharacterLimit(characters + 20);
        const QList<QStringList> before = snapshot(grid);

        // The grid must refuse the texts with GridFullError before any cell has changed.
        QVERIFY_THROWS_EXCEPTION(GridFullError, CleanIndex(grid, true, english()));
        QCOMPARE(snapshot(grid), before);
        // The failed clean must also end the grid's update state.
        QVERIFY(!grid.IsUpdating());

        // With the limit restored, the same clean succeeds on the unchanged grid.
        grid.SetCharacterLimit(SnpGrid::kMaxCharacters);
        CleanIndex(grid, true, english());
        QCOMPARE(columnTexts(grid, 4), (QStringList{" 2,887,824", "       123 ..        456"}));
    }

    // An index of almost nothing but empty lines holds its memory only until cleaning
    // drops them.
    void droppedRowsGiveTheirMemoryBack()
    {
#ifdef __SANITIZE_ADDRESS__
        // Freed memory would stay counted, so the drop in resident memory could not be seen.
        QSKIP("the address sanitizer holds freed memory back on purpose");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty-lines.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four million empty lines between two real rows make the load large while leaving only
        // two rows after cleaning.
        file.write(QByteArray("M1,R1\n") + QByteArray(4000000, '\n') + "M2,R2\n");
        file.close();
        const qint64 before = processMemory("VmRSS");

        SnpGrid grid;
        grid.LoadFromCSV(path, -1);
        const qint64 loaded = processMemory("VmRSS");
        CleanIndex(grid, false, english());
        const qint64 cleaned = processMemory("VmRSS");

        QCOMPARE(columnTexts(grid, 0), (QStringList{"M1", "M2"}));
        // The load must first take more than 32 MB of memory, or the check below would prove
        // nothing.
        QVERIFY2(loaded - before > 32 << 20, qPrintable(QString::number((loaded - before) >> 20)));
        // After cleaning, less than 4 MB above the starting level may remain in use.
        QVERIFY2(cleaned - before < 4 << 20, qPrintable(QStringLiteral("%1 MB held").arg((cleaned - before) >> 20)));
    }

    void loadCleanIndexAsLoadThenClean_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<bool>("german");

        QTest::newRow("bundled index") << readBytes(QStringLiteral(KELV_BUNDLED_INDEX)) << false << false;
        QTest::newRow("bundled index, word wrap, German") << readBytes(QStringLiteral(KELV_BUNDLED_INDEX)) << true << true;
        QTest::newRow("note and title") << QByteArray("NOTE,,\r\nSNP,Haplo\r\n M1 , R1 ,x,y,123..456, A->G \r\n") << true << false;
        QTest::newRow("title only") << QByteArray("Name,Subgroup Name,,,,Mutation Info\nM1,R1\n") << false << false;
        // A single note line with no line break, which cleaning drops, leaving no rows.
        QTest::newRow("a note line alone") << QByteArray("NOTE") << false << false;
        QTest::newRow("first SNP taken for a title") << QByteArray("SNP1,R1\r\nM2,R2\r\n") << false << false;
        // The leading lines end in a later part of the text than the one they begin in.
        QTest::newRow("a first line longer than two parts")
            << "NOTE," + QByteArray(2500000, 'x') + "\r" + indexLines(2 << 20, "\r\n") << false << false;
        // Wide and short lines together, a quoted field with a doubled quote, a fourteen-digit
        // position and a lone vertical tab.
        QTest::newRow("blank haplogroups, wide and short lines")
            << QByteArray("M1,R1,a,b,c,d,e,f\r\nM2, \t\r\n\r\nM3\r\nM4,R4,\"q,\"\"r\",,12345678901234\r\nM5,R5,\v\r\n") << true << false;
        QTest::newRow("vertical tabs") << QByteArray("M1,R\v1,\v\v\v,\v,1\v2,A\v->G\r\n").repeated(20) << true << false;
        // Lines that formatting lengthens by more than their line breaks, over several parts.
        QTest::newRow("generated lines, CR LF") << indexLines(3 << 20, "\r\n") << false << false;
        QTest::newRow("generated lines, LF, word wrap") << indexLines(3 << 20, "\n") << true << false;
    }

    // The one-pass load of a loaded index gives the grid that the load and the clean give one
    // after the other.
    void loadCleanIndexAsLoadThenClean()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wordWrap);
        QFETCH(bool, german);
        QTemporaryDir dir;
        const QString path = writeFixture(dir, bytes);
        const NumberFormat format = german ? ::german() : english();
        SnpGrid twoSteps;
        twoSteps.LoadFromCSV(path, -1);
        CleanIndex(twoSteps, wordWrap, format);
        LoadedIndex loaded;

        loaded.Load(path, wordWrap, format);

        const SnpGrid &onePass = loaded.Grid();

        // The parts' texts follow each other, with no stretch left unused between them.
        QCOMPARE(onePass.Store().wasted(), 0);
        QCOMPARE(onePass.RowCount(), twoSteps.RowCount());
        QCOMPARE(onePass.ColumnCount(), twoSteps.ColumnCount());
        // The whole snapshot is compared only for narrow grids. For wider ones the loop below
        // compares the first eight columns.
        if (onePass.ColumnCount() <= 8)
            QCOMPARE(snapshot(onePass), snapshot(twoSteps));
        for (int row = 0; row < onePass.RowCount(); ++row) {
            for (int column = 0; column < 8; ++column) {
                // Views are compared first, so only a differing cell goes through QCOMPARE, which
                // then reports both texts.
                if (onePass.CellView(column, row) != twoSteps.CellView(column, row))
                    QCOMPARE(onePass.Cells(column, row), twoSteps.Cells(column, row));
            }
        }
    }

    // A file that cannot be loaded leaves the loaded index as it was; one that can replaces
    // every row, the titles too, which the caller writes.
    void loadCleanIndexFailsAsTheLoadDoes()
    {
        QTemporaryDir dir;
        LoadedIndex index;
        SnpGrid &grid = index.Grid();
        // A first index with one line wider than six fields, so that a later load must also clear
        // column 6.
        index.Load(writeFixture(dir, "M1,R1\r\nM2,R2,x,,,,left over\r\n"), false, english());
        grid.SetCells(0, 0, QStringLiteral("SNP"));
        const QList<QStringList> before = snapshot(grid);

        // An empty file and a missing one must both throw before the grid changes.
        QVERIFY_THROWS_EXCEPTION(KelvError, index.Load(writeFixture(dir, {}), false, english()));
        QVERIFY_THROWS_EXCEPTION(KelvError, index.Load(dir.filePath(QStringLiteral("absent.csv")), false, english()));
        // The title written by the caller survives the failed loads as well.
        QCOMPARE(snapshot(grid), before);

        index.Load(writeFixture(dir, "M3,R3\r\n"), false, english());
        QCOMPARE(grid.RowCount(), 2);
        // A load that succeeds clears row 0, the title too, and drops the extra column of the
        // earlier line.
        QCOMPARE(grid.Cells(0, 0), QString());
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("M3"));
        QCOMPARE(grid.Cells(6, 1), QString());
    }

    void bundledIndex_data()
    {
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QString>("mutation");
        QTest::newRow("word wrap off") << false << "T->C";
        QTest::newRow("word wrap on") << true << "T -> C";
    }

    void bundledIndex()
    {
        QFETCH(bool, wordWrap);
        SnpGrid grid;
        grid.LoadFromCSV(KELV_BUNDLED_INDEX, -1);
        CleanIndex(grid, wordWrap, english());

        // The bundled index leaves 20,780 data rows once its leading lines and blank-haplogroup
        // rows are dropped.
        QCOMPARE(grid.RowCount() - 1, 20780);
        QCOMPARE(EntryCountText(QStringLiteral("SNP-Index.csv"), grid.RowCount() - 1, english()),
                 QStringLiteral("SNP-Index.csv:  20,780 entries"));
        const QStringList snps = columnTexts(grid, 0);
        // The Page SNPs line does not remain among the first cells.
        QVERIFY(!snps.contains(QStringLiteral("Page SNPs")));
        // No row with an empty haplogroup remains.
        QVERIFY(!columnTexts(grid, 1).contains(QString()));
        // columnTexts starts at row 1, so adding one turns a list position into a row number. If
        // M269 is missing, indexOf gives -1, the sum is 0, and the check below fails.
        const int m269 = int(snps.indexOf(QStringLiteral("M269"))) + 1;
        QVERIFY(m269 > 0);
        QFETCH(QString, mutation);
        const QStringList expected{"M269", "R1b1a2", "", "rs9786153", "22,739,367", mutation};
        for (int c = 0; c < expected.size(); ++c)
            QCOMPARE(grid.Cells(c, m269), expected[c]);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestIndexCleaner)
#include "test_indexcleaner.moc"
