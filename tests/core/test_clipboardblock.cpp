/*
 * Tests ClipboardBlock, which turns a grid into tab-separated text. It joins the first six columns
 * of each row with tabs and ends each row with CR LF, except when the title row is the only row.
 * fill writes a Table into an eight-column grid, so the cells beyond column 5 exist but must be
 * left out. The cases cover the text rules for cells. A carriage return makes the cell quoted,
 * with each CR turned into LF and its quotes doubled. Markup tags are removed where they are
 * complete, and lone LFs and quotes without a CR pass unchanged.
 */
#include "support/GridTable.h"

#include "core/index/SnpGrid.h"
#include "core/text/ClipboardBlock.h"

#include <QtTest>

namespace {

const QStringList kTitles = {"SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"};

void fill(SnpGrid &grid, const Table &rows)
{
    // Eight columns, so that the extra cells in one case land in columns 6 and 7.
    grid.RaiseColumnCount(8);
    // The row count equals the table size, so an empty Table leaves a grid with no rows.
    grid.SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid.SetCells(column, row, rows[row][column]);
}

// One data row whose Other Names cell is `text`.
Table withOtherNames(const QString &text)
{
    // Everything except Other Names is fixed, so each case differs in one field only.
    return {kTitles, {"M269", "R1b1a2", text, "rs9786153", "22,739,367", "T->C"}};
}

QString lineWithOtherNames(const QString &text)
{
    // The line that ClipboardBlock should write for such a row, CR LF included.
    return QStringLiteral("M269\tR1b1a2\t") + text + QStringLiteral("\trs9786153\t22,739,367\tT->C\r\n");
}

// No line end here. Each case adds it, because a title row on its own ends without one.
const QString kTitleLine = QStringLiteral("SNP\tHaplogroup\tOther Names\trs-number\tLocation\tMutation");

} // namespace

class TestClipboardBlock : public QObject
{
    Q_OBJECT

private slots:
    void block_data();
    void block();
    void everyLineHasSixFields();
};

void TestClipboardBlock::block_data()
{
    QTest::addColumn<Table>("rows");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three data rows")
        << Table{kTitles,
                 {"L21", "R1b1a2a1a2c", "S145", "rs11799226", "15,654,428", "C->G"},
                 {"M269", "R1b1a2", "", "rs9786153", "22,739,367", "T->C"},
                 {"P312", "R1b1a2a1a2", "S116", "rs34276300", "22,157,311", "C->A"}}
        << kTitleLine + QStringLiteral("\r\n")
               + QStringLiteral("L21\tR1b1a2a1a2c\tS145\trs11799226\t15,654,428\tC->G\r\n")
               + QStringLiteral("M269\tR1b1a2\t\trs9786153\t22,739,367\tT->C\r\n")
               + QStringLiteral("P312\tR1b1a2a1a2\tS116\trs34276300\t22,157,311\tC->A\r\n");
    // Columns 6 and 7 hold text, but only six fields come out, and empty cells still give their
    // tabs.
    QTest::newRow("empty cells, columns beyond 5 left out")
        << Table{kTitles, {"", "R1b", "", "", "", "", "extra", "more"}}
        << kTitleLine + QStringLiteral("\r\n\tR1b\t\t\t\t\r\n");
    QTest::newRow("title row alone has no line end") << Table{kTitles} << kTitleLine;
    QTest::newRow("no rows at all") << Table{} << QString();
    QTest::newRow("carriage return: quoted, turned into a line feed")
        << withOtherNames("S1\rS2") << kTitleLine + "\r\n" + lineWithOtherNames("\"S1\nS2\"");
    // CR LF inside a cell gives two LFs: the CR becomes an LF and the LF stays.
    QTest::newRow("each carriage return of CR LF becomes a line feed")
        << withOtherNames("S1\r\nS2") << kTitleLine + "\r\n" + lineWithOtherNames("\"S1\n\nS2\"");
    QTest::newRow("line feed alone is written unchanged")
        << withOtherNames("S1\nS2") << kTitleLine + "\r\n" + lineWithOtherNames("S1\nS2");
    // Traced: say "S1" followed by CR becomes quoted, with the inner quotes doubled and the CR
    // turned into LF, giving "say ""S1""\n".
    QTest::newRow("quotes of a quoted text are doubled")
        << withOtherNames("say \"S1\"\r") << kTitleLine + "\r\n" + lineWithOtherNames("\"say \"\"S1\"\"\n\"");
    QTest::newRow("quotes without a carriage return are unchanged")
        << withOtherNames("\"S1\"") << kTitleLine + "\r\n" + lineWithOtherNames("\"S1\"");
    QTest::newRow("markup tags removed")
        << withOtherNames("<b>S1</b>, <font color=\"#FF0000\">S2</font><br/>")
        << kTitleLine + "\r\n" + lineWithOtherNames("S1, S2");
    // Only <i> and </i> are removed. Every other less-than sign stays in the output.
    QTest::newRow("less-than that opens no tag stays")
        << withOtherNames("a < b <<i>c</i> 2<3 <") << kTitleLine + "\r\n" + lineWithOtherNames("a < b <c 2<3 <");
    QTest::newRow("tag without closing bracket stays")
        << withOtherNames("</b S1") << kTitleLine + "\r\n" + lineWithOtherNames("</b S1");
    QTest::newRow("markup without a closing tag is unchanged")
        << withOtherNames("<b>S1 A->G") << kTitleLine + "\r\n" + lineWithOtherNames("<b>S1 A->G");
    // The CR still makes the cell quoted, while <i> and </i> are removed from the quoted text.
    QTest::newRow("carriage return and markup: quoted, then tags removed")
        << withOtherNames("<i>S1\rS2</i>") << kTitleLine + "\r\n" + lineWithOtherNames("\"S1\nS2\"");
    // Title cells are cleaned like data cells: <b>SNP</b> comes out as SNP.
    QTest::newRow("title cell with markup")
        << Table{{"<b>SNP</b>", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"}} << kTitleLine;
}

void TestClipboardBlock::block()
{
    QFETCH(Table, rows);
    QFETCH(QString, expected);

    SnpGrid grid;
    fill(grid, rows);

    QCOMPARE(ClipboardBlock(grid), expected);
}

// A list as a lookup leaves it, cells empty here and there: every line splits into six
// fields, in the order of the grid.
void TestClipboardBlock::everyLineHasSixFields()
{
    SnpGrid grid;
    // Some rows have empty first or last cells, so only the tabs keep their field count at six.
    fill(grid, {kTitles, {"A1", "", "", "", "", ""}, {"", "", "", "", "", "x"}, {"B2", "R1b", "", "", "1", ""}});

    const QStringList lines = ClipboardBlock(grid).split(QStringLiteral("\r\n"));

    // Four lines, each ended by CR LF, split into five parts, and the last part is empty.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QString());
    for (int row = 0; row < 4; ++row) {
        const QStringList fields = lines[row].split(u'\t');
        QCOMPARE(fields.size(), 6);
        // The first and last fields must equal the grid's columns 0 and 5 of the same row.
        QCOMPARE(fields.first(), grid.Cells(0, row));
        QCOMPARE(fields.last(), grid.Cells(5, row));
    }
}

QTEST_GUILESS_MAIN(TestClipboardBlock)
#include "test_clipboardblock.moc"
