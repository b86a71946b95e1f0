/*
 * Checks the grid's text search. FindFirst starts a search that ignores case and matches any part
 * of a cell, FindNext continues it, and RowsWithCellContaining lists the rows that match. Each
 * test builds a grid with fillGrid and walks FindFirst and then FindNext until an invalid cell
 * comes back. The expected order runs down each column before it moves to the next one. After the
 * last match the walk starts again at the first match.
 */
#include "core/index/CellSearch.h"
#include "core/index/SnpGrid.h"

#include <QPoint>
#include <QtTest>

namespace {

// A cell that a test plants in the grid. It is written over the filler once the filler is in
// place.
struct Cell
{
    int column;
    int row;
    QString text;
};
using Cells = QList<Cell>;

// Turns a found cell into a QPoint so that lists of matches can be compared with QCOMPARE. The
// tests expect the invalid cell of a finished search to read as (-1, -1).
QPoint at(const CellRef &cell)
{
    return {cell.column, cell.row};
}

// A grid of `rowCount` rows and `columnCount` columns holding "filler" in every data cell
// (so that only the given cells can match) and the titles in row 0.
void fillGrid(SnpGrid &grid, int rowCount, int columnCount, const Cells &cells)
{
    // The grid is sized before it is filled. It has rowCount rows including title row 0, so the
    // data rows run from 1 to rowCount - 1.
    grid.RaiseColumnCount(columnCount);
    grid.SetRowCount(rowCount);
    // All writes, the planted cells included, go inside one BeginUpdate/EndUpdate bracket.
    grid.BeginUpdate();
    const QStringList titles = {"SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"};
    for (int column = 0; column < columnCount; ++column) {
        // titles.value falls back to "Extra" for columns 6 and up, which the eight-column case
        // uses.
        grid.SetCells(column, 0, titles.value(column, QStringLiteral("Extra")));
        for (int row = 1; row < rowCount; ++row)
            grid.SetCells(column, row, QStringLiteral("filler"));
    }
    // Planted cells overwrite the filler at their places. An empty text therefore leaves that cell
    // empty.
    for (const Cell &cell : cells)
        grid.SetCells(cell.column, cell.row, cell.text);
    grid.EndUpdate();
}

} // namespace

// Registers Cells so that a QTest data column can hold it.
Q_DECLARE_METATYPE(Cells)

class TestCellSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsInColumnOrderThenStartsOver_data();
    void findsInColumnOrderThenStartsOver();
    void findNextBeforeAnySearchFindsNothing();
    void findFirstStartsAgainWithItsNewText();
};

// Each row: FindFirst gives the first expected cell, FindNext each following one, then
// (-1, -1), and the FindNext after that the first match again.
void TestCellSearch::findsInColumnOrderThenStartsOver_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("text");
    // The expected (column, row) positions, in the order the search should report them.
    QTest::addColumn<QList<QPoint>>("matches");

    // Matches are parts of cells: "m26" finds both M269 and M26. Row 300 comes first because each
    // column is searched in row order.
    QTest::newRow("m26: M269 in row 300 before M26 in row 500")
        << 600 << 6 << Cells{{0, 500, "M26"}, {0, 300, "M269"}} << "m26"
        << QList<QPoint>{{0, 300}, {0, 500}};
    // Column 0 is searched to its end before column 2, so row 900 comes before row 10.
    QTest::newRow("SNP column of row 900 before Other Names of row 10")
        << 1000 << 6 << Cells{{2, 10, "Z381/S264"}, {0, 900, "S264"}} << "S264"
        << QList<QPoint>{{0, 900}, {2, 10}};
    QTest::newRow("same row twice, once per column")
        << 20 << 6 << Cells{{5, 4, "L21x"}, {0, 4, "L21"}} << "l21" << QList<QPoint>{{0, 4}, {5, 4}};
    // Column 0 gives rows 5 and then 8, and only after that does column 1 give row 2.
    QTest::newRow("down the column before the next column's earlier row")
        << 10 << 6 << Cells{{1, 2, "Z9"}, {0, 8, "Z9"}, {0, 5, "Z9"}} << "z9"
        << QList<QPoint>{{0, 5}, {0, 8}, {1, 2}};
    // After row 29, the last row of column 0, the search goes on at row 1 of column 1 and skips
    // the title row.
    QTest::newRow("last row, then row 1 of the next column")
        << 30 << 6 << Cells{{0, 29, "U106"}, {1, 1, "U106a"}} << "U106" << QList<QPoint>{{0, 29}, {1, 1}};
    QTest::newRow("extra columns are searched after column 5")
        << 10 << 8 << Cells{{7, 2, "P312"}, {5, 9, "P312"}} << "p312" << QList<QPoint>{{5, 9}, {7, 2}};
    // "Haplo" appears only in the title "Haplogroup", so nothing is found.
    QTest::newRow("title row is never searched") << 10 << 6 << Cells{} << "Haplo" << QList<QPoint>{};
    QTest::newRow("not present") << 10 << 6 << Cells{} << "M999" << QList<QPoint>{};
    // An empty search text finds nothing, even though the cell at (1, 3) is empty.
    QTest::newRow("empty text matches nothing") << 10 << 6 << Cells{{1, 3, ""}} << "" << QList<QPoint>{};
    // A text of two quote characters matches empty cells, here (1, 5) and then (3, 2). A cell that
    // holds two quotes, or a single blank, does not match.
    QTest::newRow("two quotes match the empty cells only")
        << 10 << 6 << Cells{{3, 2, ""}, {1, 5, ""}, {0, 4, "\"\""}, {0, 6, " "}} << "\"\""
        << QList<QPoint>{{1, 5}, {3, 2}};
    QTest::newRow("e acute finds E acute") << 10 << 6 << Cells{{0, 3, "M\u00C9X"}} << "\u00E9"
                                            << QList<QPoint>{{0, 3}};
    QTest::newRow("sharp s finds SS both ways")
        << 10 << 6 << Cells{{0, 2, "STRASSE"}, {0, 3, "stra\u00DFe"}} << "stra\u00DF"
        << QList<QPoint>{{0, 2}, {0, 3}};
    QTest::newRow("ASCII text in a non-ASCII cell") << 10 << 6 << Cells{{0, 7, "\u00C9m26"}} << "M26"
                                                    << QList<QPoint>{{0, 7}};
    QTest::newRow("E acute is not E") << 10 << 6 << Cells{{0, 3, "E"}} << "\u00E9" << QList<QPoint>{};
    // The leading blank of " 269" is kept, so M269 does not match and "AM 269" does.
    QTest::newRow("search text is not trimmed")
        << 10 << 6 << Cells{{0, 2, "M269"}, {0, 3, "AM 269"}} << " 269" << QList<QPoint>{{0, 3}};
    QTest::newRow("trailing blank must be there") << 10 << 6 << Cells{{0, 2, "M269"}} << "M269 "
                                                  << QList<QPoint>{};
}

void TestCellSearch::findsInColumnOrderThenStartsOver()
{
    QFETCH(int, rowCount);
    QFETCH(int, columnCount);
    QFETCH(Cells, cells);
    QFETCH(QString, text);
    QFETCH(QList<QPoint>, matches);

    SnpGrid grid;
    fillGrid(grid, rowCount, columnCount, cells);

    QList<QPoint> found;
    // The loop also stops once found holds one more cell than matches. A search that never ends
    // then fails the comparison instead of hanging.
    for (CellRef cell = grid.FindFirst(text); cell.isValid() && found.size() <= matches.size(); cell = grid.FindNext())
        found << at(cell);
    QCOMPARE(found, matches);

    // The search forgot its last match, so it starts over with the same text.
    const QPoint restart = at(grid.FindNext());
    // When there were no matches, the restart gives the invalid cell.
    QCOMPARE(restart, matches.isEmpty() ? QPoint(-1, -1) : matches.first());

    // The rows at which the searches stop, each once, in index order.
    std::vector<int> rows;
    for (const QPoint &match : matches)
        rows.push_back(match.y());
    std::sort(rows.begin(), rows.end());
    // Duplicate rows are merged. In "same row twice" both matches are on row 4, so rows is {4}.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The free function gets the text in upper case and must give the same rows as the
    // FindFirst/FindNext walk.
    QCOMPARE(RowsWithCellContaining(grid, text.toUpper()), rows);
}

// With no earlier FindFirst there is no text to search for. FindNext gives the invalid cell on
// both calls, even though the grid has an empty cell.
void TestCellSearch::findNextBeforeAnySearchFindsNothing()
{
    SnpGrid grid;
    fillGrid(grid, 10, 6, {{0, 1, ""}});

    QCOMPARE(at(grid.FindNext()), QPoint(-1, -1));
    QCOMPARE(at(grid.FindNext()), QPoint(-1, -1));
}

// A new FindFirst resets the walk. Repeating M269 after one FindNext starts again at row 2.
// Switching to "l21" makes the next FindNext continue with L21 and not with M269.
void TestCellSearch::findFirstStartsAgainWithItsNewText()
{
    SnpGrid grid;
    fillGrid(grid, 10, 6, {{0, 2, "M269"}, {0, 5, "M269"}, {0, 7, "L21"}, {0, 8, "L21"}});

    QCOMPARE(at(grid.FindFirst(QStringLiteral("M269"))), QPoint(0, 2));
    QCOMPARE(at(grid.FindNext()), QPoint(0, 5));
    QCOMPARE(at(grid.FindFirst(QStringLiteral("M269"))), QPoint(0, 2));
    QCOMPARE(at(grid.FindFirst(QStringLiteral("l21"))), QPoint(0, 7));
    QCOMPARE(at(grid.FindNext()), QPoint(0, 8));
}

QTEST_GUILESS_MAIN(TestCellSearch)
#include "test_cellsearch.moc"
