/*
 * Tests SnpGrid, a table of text cells with a row count, a column count that only rises,
 * per-column read-only marks, search, sort and limits on characters and memory. Reads outside the
 * table give empty text and writes there are dropped. A real change to a single cell outside a
 * bracket emits only cellChanged. Structural changes and each outermost BeginUpdate/EndUpdate
 * bracket that changed something emit one aboutToChange, while the old content is still readable,
 * and one changed. Growth past a limit throws GridFullError and changes nothing. The last test
 * runs random edits against a plain Table model and compares every cell after each step.
 */
#include "support/GridTable.h"

#include "core/index/RowEdit.h"
#include "core/index/SnpGrid.h"
#include "core/text/AutomaticCompare.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

using GridOp = std::function<void(SnpGrid &)>;
// Registers the type so that lambdas can be stored in QTest data columns.
Q_DECLARE_METATYPE(GridOp)

namespace {

// Writes the rows of `rows` from row 0 down, each cell at its column.
void fill(SnpGrid &grid, const Table &rows)
{
    // Writes outside the table are dropped, so the grid must already have enough rows and columns
    // for `rows`.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid.SetCells(column, row, rows[row][column]);
}

// A grid of 5 rows: titles in row 0, then one letter per row in column 0 and the row
// number in column 5.
void fillFive(SnpGrid &grid)
{
    // Sets 5 rows before filling; column 5 holds each row's number, so a moved row can be checked
    // against its letter.
    grid.SetRowCount(5);
    fill(grid, {{"SNP", "Haplogroup", "", "", "", "Mutation"},
                {"a", "", "", "", "", "1"},
                {"b", "", "", "", "", "2"},
                {"c", "", "", "", "", "3"},
                {"d", "", "", "", "", "4"}});
}

// Collects column 0 of every row, so row order can be compared as one list.
QStringList column0(const SnpGrid &grid)
{
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells << grid.Cells(0, row);
    return cells;
}

} // namespace

class TestSnpGrid : public QObject
{
    Q_OBJECT

private slots:
    void freshGridIsEmptyWithTwelveRowsAndSixColumns();
    void readsOutsideTableGiveEmptyText_data();
    void readsOutsideTableGiveEmptyText();
    void writesOutsideTableAreIgnored_data();
    void writesOutsideTableAreIgnored();
    void storesTextUnchanged_data();
    void storesTextUnchanged();
    void setRowCount_data();
    void setRowCount();
    void deleteRow_data();
    void deleteRow();
    void clearEmptiesEveryCellAndKeepsShape();
    void columnCountGrowsAndIsNeverLowered();
    void readOnlyMarksSurviveClear();
    void takeCellsFromReplacesOnlyTheCells();
    void updateBracketSignals_data();
    void updateBracketSignals();
    void aboutToChangeComesBeforeTheChange_data();
    void aboutToChangeComesBeforeTheChange();
    void sortMovesWholeRowsAndLeavesTitles();
    void copyCellsTakesLeadingColumns();
    void growthPastTheLimitsChangesNothing_data();
    void growthPastTheLimitsChangesNothing();
    void matchesPlainTableUnderRandomEdits();
};

void TestSnpGrid::freshGridIsEmptyWithTwelveRowsAndSixColumns()
{
    SnpGrid grid;
    QCOMPARE(grid.RowCount(), 12);
    QCOMPARE(grid.ColumnCount(), 6);
    QVERIFY(!grid.IsUpdating());
    for (const QStringList &row : snapshot(grid))
        QCOMPARE(row, QStringList(6, QString()));
}

void TestSnpGrid::readsOutsideTableGiveEmptyText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("negative column") << -1 << 1;
    QTest::newRow("negative row") << 0 << -1;
    QTest::newRow("column at ColumnCount") << 6 << 1;
    QTest::newRow("row at RowCount") << 0 << 12;
    QTest::newRow("far away") << INT_MAX << INT_MAX;
    QTest::newRow("most negative") << INT_MIN << INT_MIN;
    QTest::newRow("never written, inside") << 3 << 5;
}

void TestSnpGrid::readsOutsideTableGiveEmptyText()
{
    QFETCH(int, column);
    QFETCH(int, row);
    SnpGrid grid;
    // Every cell except (3, 5) holds "x", so a read that landed on a real cell instead of outside
    // would return "x".
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (c != 3 || r != 5)
                grid.SetCells(c, r, QStringLiteral("x"));

    QCOMPARE(grid.Cells(column, row), QString());
    QVERIFY(grid.CellView(column, row).isEmpty());
}

void TestSnpGrid::writesOutsideTableAreIgnored_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("negative column") << -1 << 1;
    QTest::newRow("negative row") << 0 << -1;
    QTest::newRow("column at ColumnCount") << 6 << 1;
    QTest::newRow("row at RowCount") << 0 << 12;
    // Far past the 12 rows, but small enough that the table can later be grown over it.
    QTest::newRow("row far beyond RowCount") << 0 << 249999;
    QTest::newRow("far away") << INT_MAX << INT_MAX;
}

void TestSnpGrid::writesOutsideTableAreIgnored()
{
    QFETCH(int, column);
    QFETCH(int, row);
    SnpGrid grid;
    QSignalSpy about(&grid, &SnpGrid::aboutToChange);
    QSignalSpy cell(&grid, &SnpGrid::cellChanged);

    grid.SetCells(column, row, QStringLiteral("lost"));

    QCOMPARE(grid.RowCount(), 12);
    QCOMPARE(grid.ColumnCount(), 6);
    QCOMPARE(about.count(), 0);
    QCOMPARE(cell.count(), 0);
    // The write must not come back when the table later grows over that address.
    grid.SetRowCount(int(std::clamp<qint64>(qint64(row) + 1, 13, 300000)));
    grid.RaiseColumnCount(int(std::clamp<qint64>(qint64(column) + 1, 7, 100)));
    QCOMPARE(grid.Cells(column, row), QString());
}

void TestSnpGrid::storesTextUnchanged_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks kept at both ends") << QStringLiteral("  M269 \t");
    QTest::newRow("line breaks") << QStringLiteral("C->T\r\nG->A");
    // The explicit length keeps the NUL and the "b" after it.
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("non-Latin") << QStringLiteral("Ré1b €");
    // One code point stored as two UTF-16 units.
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"\U0001F9EC");
    QTest::newRow("long") << QString(100000, u'x');
}

void TestSnpGrid::storesTextUnchanged()
{
    QFETCH(QString, text);
    SnpGrid grid;
    fillFive(grid);
    const Table before = snapshot(grid);

    grid.SetCells(2, 3, text);
    QCOMPARE(grid.Cells(2, 3), text);
    QCOMPARE(grid.CellView(2, 3), QStringView(text));

    // Overwriting with a shorter text reuses the cell's place; the neighbours must not move.
    grid.SetCells(2, 3, text.left(text.size() / 2));
    QCOMPARE(grid.Cells(2, 3), text.left(text.size() / 2));
    grid.SetCells(2, 3, QString());
    // Emptying the cell again must restore the exact snapshot, which shows that no neighbour was
    // touched.
    QCOMPARE(snapshot(grid), before);
}

void TestSnpGrid::setRowCount_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("grow adds empty rows") << QList<int>{8} << QStringList{"SNP", "a", "b", "c", "d", "", "", ""};
    QTest::newRow("shrink removes from the end") << QList<int>{3} << QStringList{"SNP", "a", "b"};
    QTest::newRow("shrink then grow brings no content back")
        << QList<int>{2, 5} << QStringList{"SNP", "a", "", "", ""};
    QTest::newRow("to zero and back") << QList<int>{0, 2} << QStringList{"", ""};
    // A negative count leaves no rows.
    QTest::newRow("negative means none") << QList<int>{-3} << QStringList{};
    QTest::newRow("same count") << QList<int>{5} << QStringList{"SNP", "a", "b", "c", "d"};
    // A large grow followed by a shrink to 4 keeps only the first four rows.
    QTest::newRow("result grid size and cut") << QList<int>{250000, 4} << QStringList{"SNP", "a", "b", "c"};
}

void TestSnpGrid::setRowCount()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, expected);
    SnpGrid grid;
    fillFive(grid);

    for (int count : counts)
        grid.SetRowCount(count);

    QCOMPARE(grid.RowCount(), expected.size());
    QCOMPARE(column0(grid), expected);
    QCOMPARE(grid.ColumnCount(), 6);
    // Every other column of a re-added row is empty too.
    for (int row = 0; row < grid.RowCount(); ++row)
        QCOMPARE(grid.Cells(5, row).isEmpty(), expected[row].isEmpty());
}

void TestSnpGrid::deleteRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    // Row 0 has no protection here: deleting it moves the data rows up. Rows outside the table
    // change nothing.
    QTest::newRow("title row") << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("middle row") << 2 << QStringList{"SNP", "a", "c", "d"};
    QTest::newRow("last row") << 4 << QStringList{"SNP", "a", "b", "c"};
    QTest::newRow("negative row") << -1 << QStringList{"SNP", "a", "b", "c", "d"};
    QTest::newRow("row at RowCount") << 5 << QStringList{"SNP", "a", "b", "c", "d"};
}

void TestSnpGrid::deleteRow()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    SnpGrid grid;
    fillFive(grid);

    grid.DeleteRow(row);

    QCOMPARE(grid.RowCount(), expected.size());
    QCOMPARE(column0(grid), expected);
    // Whole rows move up: column 5 still belongs to the letter in column 0.
    for (int r = 0; r < grid.RowCount(); ++r) {
        const QString letter = grid.Cells(0, r);
        if (letter.size() == 1)
            QCOMPARE(grid.Cells(5, r), QString::number(letter[0].unicode() - u'a' + 1));
    }
}

void TestSnpGrid::clearEmptiesEveryCellAndKeepsShape()
{
    SnpGrid grid;
    fillFive(grid);
    // Widened and written in column 7, so the test shows that Clear keeps the raised count.
    grid.RaiseColumnCount(8);
    grid.SetCells(7, 4, QStringLiteral("wide"));

    grid.Clear();

    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.ColumnCount(), 8);
    for (const QStringList &row : snapshot(grid))
        QCOMPARE(row, QStringList(8, QString()));

    // The cleared grid takes new cells as before.
    grid.SetCells(7, 4, QStringLiteral("again"));
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    QCOMPARE(grid.Cells(7, 4), QStringLiteral("again"));
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("SNP"));
    QCOMPARE(grid.Cells(0, 4), QString());
}

// The cells of a grid loaded on the side replace a grid's cells in one announced change; its
// read-only marks, its search and its widest ColumnCount stay, as they do through Clear.
void TestSnpGrid::takeCellsFromReplacesOnlyTheCells()
{
    SnpGrid grid;
    fillFive(grid);
    grid.RaiseColumnCount(8);
    grid.SetColumnReadOnly(2, true);
    // No match gives {-1, -1}; matches are reported as {column, row}.
    QCOMPARE(grid.FindFirst(QStringLiteral("x")), (CellRef{-1, -1}));
    QCOMPARE(grid.FindFirst(QStringLiteral("2")), (CellRef{5, 2}));
    CellStore loaded;
    // The side store has 3 rows: row 0 gets no fields and row 2 only one, and the missing fields
    // read as empty.
    loaded.resizeRows(3);
    const QStringView firstRow[] = {u"x1", u"", u"", u"", u"", u"2"};
    const QStringView secondRow[] = {u"x2"};
    loaded.setFields(1, firstRow, 6);
    loaded.setFields(2, secondRow, 1);
    const Table cells{{"", "", "", "", "", ""}, {"x1", "", "", "", "", "2"}, {"x2", "", "", "", "", ""}};
    QSignalSpy about(&grid, &SnpGrid::aboutToChange);
    QSignalSpy changed(&grid, &SnpGrid::changed);

    // The loaded store has 6 columns, but the grid keeps its 8 because ColumnCount is never
    // lowered.
    grid.TakeCellsFrom(std::move(loaded), 6);

    QCOMPARE(about.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!grid.IsUpdating());
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(grid.ColumnCount(), 8);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(snapshot(grid)[row].mid(0, 6), cells[row]);
    QVERIFY(grid.IsColumnReadOnly(2));
    QVERIFY(!grid.IsColumnReadOnly(1));
    // The search goes on after its last match (column 5, row 2) with the same text.
    QCOMPARE(grid.FindNext(), (CellRef{-1, -1}));
    // The first FindNext runs past the end without a match; the next starts over and finds "x2" at
    // column 0, row 2, ahead of the "2" at column 5, row 1, in the search order.
    QCOMPARE(grid.FindNext(), (CellRef{0, 2}));
    grid.SetCells(0, 2, QStringLiteral("x2, written later"));
    QCOMPARE(grid.Cells(0, 2), QStringLiteral("x2, written later"));
}

void TestSnpGrid::columnCountGrowsAndIsNeverLowered()
{
    SnpGrid grid;
    grid.RaiseColumnCount(8);
    QCOMPARE(grid.ColumnCount(), 8);
    // A lower or a negative count is ignored.
    grid.RaiseColumnCount(6);
    grid.RaiseColumnCount(-1);
    QCOMPARE(grid.ColumnCount(), 8);

    // Rows stay ragged: a far column written in one row leaves the others empty there.
    grid.SetCells(7, 2, QStringLiteral("eighth"));
    grid.SetCells(0, 3, QStringLiteral("first"));
    QCOMPARE(grid.Cells(7, 2), QStringLiteral("eighth"));
    QCOMPARE(grid.Cells(6, 2), QString());
    QCOMPARE(grid.Cells(7, 3), QString());
    QCOMPARE(grid.Cells(0, 3), QStringLiteral("first"));
    // Column 8 is past the count and reads as empty.
    QCOMPARE(grid.Cells(8, 2), QString());
}

void TestSnpGrid::readOnlyMarksSurviveClear()
{
    SnpGrid grid;
    for (int column = 0; column < 6; ++column)
        QVERIFY(!grid.IsColumnReadOnly(column));
    for (int column = 0; column < 6; ++column)
        grid.SetColumnReadOnly(column, true);
    // A negative column is ignored; it reads back as not read-only below.
    grid.SetColumnReadOnly(-1, true);

    fillFive(grid);
    grid.Clear();
    grid.SetRowCount(3);
    grid.RaiseColumnCount(8);

    for (int column = 0; column < 6; ++column)
        QVERIFY(grid.IsColumnReadOnly(column));
    QVERIFY(!grid.IsColumnReadOnly(6));
    QVERIFY(!grid.IsColumnReadOnly(-1));
    QVERIFY(!grid.IsColumnReadOnly(1000));
    grid.SetColumnReadOnly(2, false);
    QVERIFY(!grid.IsColumnReadOnly(2));
    // Read-only stops the user, not the program.
    grid.SetCells(0, 1, QStringLiteral("M269"));
    QCOMPARE(grid.Cells(0, 1), QStringLiteral("M269"));
}

void TestSnpGrid::updateBracketSignals_data()
{
    QTest::addColumn<GridOp>("op");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("cellSignals");

    // A single real change outside a bracket emits only cellChanged.
    QTest::newRow("cell outside a bracket") << GridOp([](SnpGrid &g) { g.SetCells(1, 2, QStringLiteral("x")); }) << 0 << 1;
    // Writing the text a cell already holds is no change and emits nothing.
    QTest::newRow("same text outside a bracket") << GridOp([](SnpGrid &g) { g.SetCells(0, 1, QStringLiteral("a")); }) << 0 << 0;
    QTest::newRow("empty bracket") << GridOp([](SnpGrid &g) { g.BeginUpdate(); g.EndUpdate(); }) << 0 << 0;
    // Each call here is a no-op: the same text, a row past the count, the current row count, a
    // column count not above 6 and a negative delete. So the bracket announces nothing.
    QTest::newRow("bracket without a real change") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(0, 1, QStringLiteral("a"));
        g.SetCells(0, 99, QStringLiteral("outside"));
        g.SetRowCount(5);
        g.RaiseColumnCount(6);
        g.DeleteRow(-1);
        g.EndUpdate();
    }) << 0 << 0;
    QTest::newRow("cells in a bracket") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(1, 1, QStringLiteral("x"));
        g.SetCells(1, 2, QStringLiteral("y"));
        g.EndUpdate();
    }) << 1 << 0;
    // Inner brackets and the calls between them all fold into one announcement, made at the
    // outermost EndUpdate.
    QTest::newRow("nested brackets") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.BeginUpdate();
        g.SetCells(1, 1, QStringLiteral("x"));
        g.EndUpdate();
        g.SetRowCount(3);
        g.BeginUpdate();
        g.DeleteRow(1);
        g.EndUpdate();
        g.EndUpdate();
    }) << 1 << 0;
    QTest::newRow("two brackets") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(1, 1, QStringLiteral("x"));
        g.EndUpdate();
        g.BeginUpdate();
        g.SetCells(1, 1, QStringLiteral("y"));
        g.EndUpdate();
    }) << 2 << 0;
    // An EndUpdate with no open bracket does nothing, so the bracket after it still announces
    // once.
    QTest::newRow("unmatched EndUpdate ignored") << GridOp([](SnpGrid &g) {
        g.EndUpdate();
        g.BeginUpdate();
        g.SetCells(1, 1, QStringLiteral("x"));
        g.EndUpdate();
    }) << 1 << 0;
    // Structural changes outside a bracket announce themselves once each and emit no cellChanged.
    QTest::newRow("SetRowCount") << GridOp([](SnpGrid &g) { g.SetRowCount(7); }) << 1 << 0;
    QTest::newRow("DeleteRow") << GridOp([](SnpGrid &g) { g.DeleteRow(1); }) << 1 << 0;
    QTest::newRow("Clear") << GridOp([](SnpGrid &g) { g.Clear(); }) << 1 << 0;
    QTest::newRow("RaiseColumnCount") << GridOp([](SnpGrid &g) { g.RaiseColumnCount(9); }) << 1 << 0;
    QTest::newRow("sort") << GridOp([](SnpGrid &g) { g.SetSortColumn(5); }) << 1 << 0;
    // Choosing the current sort column again does not sort again; after ClearSortColumn the same
    // column sorts, and announces, once more.
    QTest::newRow("sort by the sort column again") << GridOp([](SnpGrid &g) {
        g.SetSortColumn(5);
        g.SetSortColumn(5);
    }) << 1 << 0;
    QTest::newRow("sort after ClearSortColumn") << GridOp([](SnpGrid &g) {
        g.SetSortColumn(5);
        g.ClearSortColumn();
        g.SetSortColumn(5);
    }) << 2 << 0;
}

void TestSnpGrid::updateBracketSignals()
{
    QFETCH(GridOp, op);
    QFETCH(int, announced);
    QFETCH(int, cellSignals);
    SnpGrid grid;
    fillFive(grid);
    QSignalSpy about(&grid, &SnpGrid::aboutToChange);
    QSignalSpy changed(&grid, &SnpGrid::changed);
    QSignalSpy cell(&grid, &SnpGrid::cellChanged);
    int depthAtChanged = -1;
    // Records whether a bracket was still open when changed fired; the check requires it to be
    // closed.
    connect(&grid, &SnpGrid::changed, this, [&] { depthAtChanged = grid.IsUpdating() ? 1 : 0; });

    op(grid);

    QVERIFY(!grid.IsUpdating());
    QCOMPARE(about.count(), announced);
    QCOMPARE(changed.count(), announced);
    QCOMPARE(cell.count(), cellSignals);
    if (announced > 0)
        QCOMPARE(depthAtChanged, 0);
}

void TestSnpGrid::aboutToChangeComesBeforeTheChange_data()
{
    QTest::addColumn<GridOp>("op");

    QTest::newRow("SetCells in a bracket") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(0, 1, QStringLiteral("new"));
        g.EndUpdate();
    });
    QTest::newRow("SetRowCount") << GridOp([](SnpGrid &g) { g.SetRowCount(2); });
    QTest::newRow("DeleteRow") << GridOp([](SnpGrid &g) { g.DeleteRow(1); });
    QTest::newRow("Clear") << GridOp([](SnpGrid &g) { g.Clear(); });
    QTest::newRow("RaiseColumnCount") << GridOp([](SnpGrid &g) { g.RaiseColumnCount(7); });
    QTest::newRow("sort") << GridOp([](SnpGrid &g) { g.SetSortColumn(2); });
}

// A view resets from the old content to the new: when aboutToChange arrives the grid must
// still hold what the view shows.
void TestSnpGrid::aboutToChangeComesBeforeTheChange()
{
    QFETCH(GridOp, op);
    SnpGrid grid;
    fillFive(grid);
    // Gives column 2 a value, so that sorting by it actually moves rows and the check that the
    // content changed can pass.
    grid.SetCells(2, 1, QStringLiteral("z"));
    const Table before = snapshot(grid);
    Table seen;
    connect(&grid, &SnpGrid::aboutToChange, this, [&] { seen = snapshot(grid); });

    op(grid);

    QCOMPARE(seen, before);
    // Each operation must really change the content, or the first comparison would prove nothing.
    QVERIFY(snapshot(grid) != before);
}

void TestSnpGrid::sortMovesWholeRowsAndLeavesTitles()
{
    SnpGrid grid;
    // Expected order below: a prefix sorts before its extensions, e.g. "R1b" before "R1b1".
    const QStringList haplogroups = {"R1b1a1a", "R1b1b", "R1b1a10", "R1b", "R1b1a1~", "R1b1a2", "R1b1a1", "R1b1", "R1b1a"};
    grid.SetRowCount(haplogroups.size() + 1);
    grid.SetCells(0, 0, QStringLiteral("SNP"));
    grid.SetCells(1, 0, QStringLiteral("Haplogroup"));
    for (int i = 0; i < haplogroups.size(); ++i) {
        grid.SetCells(0, i + 1, QStringLiteral("S%1").arg(i));
        grid.SetCells(1, i + 1, haplogroups[i]);
        // Column 0 keeps each row's original index and column 5 repeats its haplogroup, so the
        // checks can tell that whole rows moved.
        grid.SetCells(5, i + 1, haplogroups[i] + QStringLiteral("!"));
    }

    grid.SetSortColumn(1);

    QCOMPARE(grid.SortColumn(), 1);
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("SNP"));
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("Haplogroup"));
    const QStringList expected = {"R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a10", "R1b1a1a", "R1b1a1~", "R1b1a2", "R1b1b"};
    for (int row = 1; row < grid.RowCount(); ++row) {
        const QString haplogroup = grid.Cells(1, row);
        QCOMPARE(haplogroup, expected[row - 1]);
        QCOMPARE(grid.Cells(5, row), haplogroup + QStringLiteral("!"));
        QCOMPARE(grid.Cells(0, row), QStringLiteral("S%1").arg(haplogroups.indexOf(haplogroup)));
    }
}

void TestSnpGrid::copyCellsTakesLeadingColumns()
{
    SnpGrid index;
    index.RaiseColumnCount(8);
    for (int column = 0; column < 8; ++column)
        index.SetCells(column, 3, QStringLiteral("c%1").arg(column));
    SnpGrid result;
    // The target has 250000 rows and the default 6 columns.
    result.SetRowCount(250000);

    // Copies the first 6 cells of index row 3 into result row 1.
    result.CopyCells(index, 3, 1, 6);
    // Row 250000 equals the target's RowCount, so nothing is copied.
    result.CopyCells(index, 3, 250000, 6);
    // Row 99 is past the source's 12 rows, so target row 2 gets empty cells.
    result.CopyCells(index, 99, 2, 6);

    for (int column = 0; column < 6; ++column)
        QCOMPARE(result.Cells(column, 1), QStringLiteral("c%1").arg(column));
    // Copying 6 of the source's 8 columns does not widen the target.
    QCOMPARE(result.ColumnCount(), 6);
    QCOMPARE(result.Cells(6, 1), QString());
    QCOMPARE(result.RowCount(), 250000);
    for (int column = 0; column < 6; ++column)
        QCOMPARE(result.Cells(column, 2), QString());

    // Over a row that holds texts: shorter ones take the old places, longer ones new places,
    // and the neighbouring row keeps its texts.
    const QStringList replacements = {"x", "a longer text", "", "c3", "another long one", "y"};
    for (int column = 0; column < 6; ++column)
        index.SetCells(column, 4, replacements[column]);
    result.CopyCells(index, 3, 3, 6);
    result.CopyCells(index, 4, 1, 6);
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(result.Cells(column, 1), replacements[column]);
        QCOMPARE(result.Cells(column, 3), QStringLiteral("c%1").arg(column));
    }
}

void TestSnpGrid::growthPastTheLimitsChangesNothing_data()
{
    QTest::addColumn<GridOp>("prepare");
    QTest::addColumn<GridOp>("grow");
    // The room left under each limit; -1 leaves that limit alone.
    QTest::addColumn<qsizetype>("characterRoom");
    QTest::addColumn<qsizetype>("byteRoom");

    const GridOp nothing = [](SnpGrid &) {};
    QTest::newRow("a longer text") << nothing << GridOp([](SnpGrid &g) { g.SetCells(1, 2, QStringLiteral("abc")); })
                                   << qsizetype(2) << qsizetype(-1);
    QTest::newRow("a copied row") << nothing << GridOp([](SnpGrid &g) { g.CopyCells(g, 0, 3, 6); })
                                  << qsizetype(20) << qsizetype(-1);
    QTest::newRow("a pass that lengthens rows") << nothing << GridOp([](SnpGrid &g) {
        g.RewriteRows([](int, RowEdit &edit) { edit.set(3, u"longer"); });
    }) << qsizetype(2) << qsizetype(-1);
    QTest::newRow("more rows") << nothing << GridOp([](SnpGrid &g) { g.SetRowCount(6); })
                               << qsizetype(-1) << qsizetype(7);
    // Seven fields make the row wide: a span for each, and the list of them.
    QTest::newRow("a wider row") << GridOp([](SnpGrid &g) { g.RaiseColumnCount(7); })
                                 << GridOp([](SnpGrid &g) { g.SetCells(6, 1, QStringLiteral("x")); })
                                 << qsizetype(-1) << qsizetype(55);
    QTest::newRow("cells of a new row") << GridOp([](SnpGrid &g) { g.SetRowCount(6); })
                                        << GridOp([](SnpGrid &g) { g.CopyCells(g, 1, 5, 6); })
                                        << qsizetype(-1) << qsizetype(3);
}

// The store's offsets are 32-bit and must never wrap, and a grid keeps within its memory
// budget: a change past either limit throws and leaves every cell as it was. The limits are
// set just above what the grid holds, so that small changes reach them.
void TestSnpGrid::growthPastTheLimitsChangesNothing()
{
    QFETCH(GridOp, prepare);
    QFETCH(GridOp, grow);
    QFETCH(qsizetype, characterRoom);
    QFETCH(qsizetype, byteRoom);
    SnpGrid grid;
    fillFive(grid);
    prepare(grid);
    qsizetype characters = 0;
    for (const QStringList &cells : snapshot(grid))
        for (const QString &cell : cells)
            characters += cell.size();
    // Measured after prepare, so the budget sits byteRoom bytes above what the grid already uses.
    const qsizetype bytes = grid.MemoryBytes();
    QString message;
    if (characterRoom >= 0) {
        // The limit sits characterRoom characters above what the grid holds, so a change needing
        // more than that must throw.
        grid.SetCharacterLimit(characters + characterRoom);
        message = QStringLiteral("The index would hold more than %1 characters").arg(characters + characterRoom);
    }
    if (byteRoom >= 0) {
        grid.SetMemoryBudget(bytes + byteRoom);
        // Each data row sets only one of the two rooms, so only one message is expected.
        message = QStringLiteral("The index would need more than 0 MB of memory");
    }
    const Table before = snapshot(grid);
    QSignalSpy cell(&grid, &SnpGrid::cellChanged);

    QString thrown;
    try {
        grow(grid);
    } catch (const GridFullError &error) {
        thrown = error.message();
    }

    QCOMPARE(thrown, message);
    QCOMPARE(snapshot(grid), before);
    // A change that failed must not leave extra memory in use.
    QCOMPARE(grid.MemoryBytes(), bytes);
    QCOMPARE(cell.count(), 0);
    QVERIFY(!grid.IsUpdating());
}


// Random edits checked cell by cell against a plain table doing the same edits. Now and then
// a bracket rewrites every cell with a long text, so the grid compacts its storage, and rows
// grow past six fields, so that some are stored wide.
void TestSnpGrid::matchesPlainTableUnderRandomEdits()
{
    // A fixed seed makes the edits, and any failure, the same on every run.
    QRandomGenerator random(20150101);
    SnpGrid grid;
    // The model starts with the shape of a fresh grid.
    Table plain(grid.RowCount(), QStringList(grid.ColumnCount()));
    const auto text = [&random](int length) {
        QString s(length, Qt::Uninitialized);
        for (QChar &c : s)
            c = QChar(u"ab,\"\r\0\u00E9\u20AC"[random.bounded(8)]);
        return s;
    };
    const auto firstDifference = [&grid, &plain]() -> QString {
        if (grid.RowCount() != plain.size())
            return QStringLiteral("RowCount %1, expected %2").arg(grid.RowCount()).arg(plain.size());
        for (int row = 0; row < plain.size(); ++row) {
            if (plain[row].size() != grid.ColumnCount())
                return QStringLiteral("ColumnCount %1, expected %2").arg(grid.ColumnCount()).arg(plain[row].size());
            // Goes one column past ColumnCount: the grid must read empty there, as
            // QStringList::value does in the model.
            for (int column = 0; column <= grid.ColumnCount(); ++column)
                if (grid.CellView(column, row) != QStringView(plain[row].value(column)))
                    return QStringLiteral("cell (%1, %2)").arg(column).arg(row);
        }
        return {};
    };

    for (int step = 0; step < 3000; ++step) {
        const int rows = grid.RowCount();
        const int columns = grid.ColumnCount();
        // One step in three runs inside a bracket, which the inner bracket of the long-text case
        // nests within.
        const bool bracket = random.bounded(3) == 0;
        if (bracket)
            grid.BeginUpdate();
        const int kind = random.bounded(100);
        if (kind < 5) {
            // A pass over every data row: some dropped, some columns given new texts, longer
            // or shorter. The texts are drawn first: the pass may run on several threads.
            const int dropEvery = random.bounded(2, 7);
            std::vector<std::pair<int, QString>> edits(rows);
            // One text in four is up to 299 units long; the rest are up to 5.
            for (auto &edit : edits)
                edit = {random.bounded(6), text(random.bounded(4) == 0 ? random.bounded(300) : random.bounded(6))};
            grid.RewriteRows([&](int row, RowEdit &edit) {
                // The model keeps row 0, so the pass is expected to leave the title row alone even
                // though 0 % dropEvery is 0.
                if (row % dropEvery == 0) {
                    edit.drop();
                    return;
                }
                edit.set(edits[row].first, edits[row].second);
            });
            // Going from the bottom up keeps removeAt from shifting rows that are still to be
            // checked.
            for (int row = rows - 1; row >= 1; --row) {
                if (row % dropEvery == 0)
                    plain.removeAt(row);
                else
                    plain[row][edits[row].first] = edits[row].second;
            }
        } else if (kind < 70) {
            // From -1 up to the count itself, so writes just outside each edge are covered.
            const int column = random.bounded(-1, columns + 1);
            const int row = random.bounded(-1, rows + 1);
            const QString t = text(random.bounded(4) == 0 ? random.bounded(300) : random.bounded(6));
            grid.SetCells(column, row, t);
            if (column >= 0 && column < columns && row >= 0 && row < rows)
                plain[row][column] = t;
        } else if (kind < 77) {
            const int count = random.bounded(0, 20);
            grid.SetRowCount(count);
            // New rows come in empty at the current width.
            plain.resize(count, QStringList(columns));
        } else if (kind < 84) {
            const int row = random.bounded(-1, rows + 1);
            grid.DeleteRow(row);
            if (row >= 0 && row < rows)
                plain.removeAt(row);
        } else if (kind < 89) {
            // qMax avoids an empty range when there are no rows; then 0 is not below rows and the
            // model copies nothing.
            const int from = random.bounded(0, qMax(rows, 1));
            const int to = random.bounded(0, qMax(rows, 1));
            const int count = random.bounded(0, columns + 1);
            grid.CopyCells(grid, from, to, count);
            if (to < rows)
                for (int column = 0; column < count; ++column)
                    plain[to][column] = from < rows ? plain[from][column] : QString();
        } else if (kind < 91) {
            const int wider = qMin(columns + random.bounded(3), 10);
            grid.RaiseColumnCount(wider);
            for (QStringList &row : plain)
                row.resize(wider);
        } else if (kind < 92) {
            grid.Clear();
            for (QStringList &row : plain)
                row = QStringList(columns);
        } else if (kind < 94) {
            // Writes texts of 2000 to 5999 units into every cell in one bracket of its own.
            grid.BeginUpdate();
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    plain[row][column] = text(random.bounded(2000, 6000));
                    grid.SetCells(column, row, plain[row][column]);
                }
            grid.EndUpdate();
        } else if (kind < 97) {
            const int modulus = random.bounded(1, 4);
            grid.DeleteRowsWhere([modulus](int row) { return row % modulus == 0; });
            // The model removes only data rows, so row 0 stays although 0 % modulus is 0; a
            // modulus of 1 removes every data row.
            for (int row = plain.size() - 1; row >= 1; --row)
                if (row % modulus == 0)
                    plain.removeAt(row);
        } else {
            const int column = random.bounded(columns);
            // Cleared first, because choosing the current sort column again does not sort again.
            grid.ClearSortColumn();
            grid.SetSortColumn(column);
            if (plain.size() > 2) {
                // The sort need not be stable: check the order and that the same rows are
                // there, then take the grid's order.
                Table sorted = snapshot(grid);
                // Starts at row 2, so the title row is not compared with the data.
                for (int row = 2; row < sorted.size(); ++row)
                    QVERIFY(CompareAutomatic(sorted[row - 1][column], sorted[row][column]) <= 0);
                QCOMPARE(sorted[0], plain[0]);
                // Sorting both data parts the same way compares them as collections, whatever
                // order the sort left among equal keys.
                std::sort(sorted.begin() + 1, sorted.end());
                std::sort(plain.begin() + 1, plain.end());
                QCOMPARE(sorted, plain);
                plain = snapshot(grid);
            }
        }
        if (bracket)
            grid.EndUpdate();
        QVERIFY(!grid.IsUpdating());
        const QString difference = firstDifference();
        if (!difference.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1 (kind %2): %3").arg(step).arg(kind).arg(difference)));
    }
}

QTEST_GUILESS_MAIN(TestSnpGrid)
#include "test_snpgrid.moc"
