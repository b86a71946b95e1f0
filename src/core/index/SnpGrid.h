#pragma once

#include "core/index/CellStore.h"
#include "core/index/GridFullError.h"
#include "core/index/SnpColumn.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// A cell address; a search that finds nothing gives (-1, -1).
struct CellRef
{
    int column = -1;
    int row = -1;

    bool isValid() const { return row >= 0; }
    bool operator==(const CellRef &other) const { return column == other.column && row == other.row; }
};

// The table behind both grids of the main window: text cells addressed by (column, row),
// row 0 holding the titles. Any address outside the table reads as the empty string.
//
// Rows are ragged: a row stores only the fields written to it, so one line with a million
// fields raises ColumnCount without allocating rows x columns. The cells live in a CellStore:
// one buffer of characters and a small record per row.
//
// Changes are announced for views: aboutToChange() before the first change inside the
// outermost update bracket and changed() when that bracket closes, so a bulk change repaints
// once; a single cell written outside a bracket is announced by cellChanged() alone.
//
// Every change that grows the store is checked first: the text store holds at most
// kMaxCharacters (its offsets are 32-bit and must never wrap) and the store at most the
// memory budget. A change past either throws GridFullError and changes nothing.
//
// Whatever is worked out over the rows elsewhere (a loaded index's lookup index) learns of each
// change before it is made: rowsAboutToChange().
class SnpGrid : public QObject
{
    Q_OBJECT

public:
    static constexpr int kInitialRows = 12;
    static constexpr qsizetype kMaxCharacters = CellStore::kMaxCharacters;

    explicit SnpGrid(QObject *parent = nullptr);

    QString Cells(int column, int row) const;
    // The same text without a copy; valid until the grid next changes. Inline, as scans
    // over every row of an index call it millions of times.
    QStringView CellView(int column, int row) const
    {
        if (row < 0 || row >= RowCount() || column < 0)
            return {};
        return m_cells.field(column, row);
    }
    QString Cells(SnpColumn column, int row) const { return Cells(ColumnIndex(column), row); }
    QStringView CellView(SnpColumn column, int row) const { return CellView(ColumnIndex(column), row); }
    // Stores the text unchanged. Writes outside the table are ignored.
    void SetCells(int column, int row, QStringView text);
    void SetCells(SnpColumn column, int row, QStringView text) { SetCells(ColumnIndex(column), row, text); }
    // Copies columns 0 .. columnCount - 1 of a row of another grid into a row of this one.
    void CopyCells(const SnpGrid &source, int sourceRow, int row, int columnCount);
    // CopyCells for many rows in one change: source row sourceRows[i] into row firstRow + i.
    // Every row must exist in both grids.
    void CopyRows(const SnpGrid &source, const int *sourceRows, qsizetype count, int firstRow, int columnCount);

    int RowCount() const { return m_cells.rowCount(); }
    // Adds empty rows at the end, or removes rows (and their contents) from the end.
    void SetRowCount(int rowCount);
    int ColumnCount() const { return m_columnCount; }
    // ColumnCount grows to hold the widest line loaded and is never lowered.
    void RaiseColumnCount(int columnCount);

    void DeleteRow(int row);
    // Removes every data row for which doomed(row) is true in one pass; the survivors keep
    // their order. Row 0 is never removed.
    void DeleteRowsWhere(const std::function<bool(int row)> &doomed);
    // Empties every cell, row 0 included; RowCount and ColumnCount stay.
    void Clear();
    // Replaces every cell and RowCount with rows read on the side (CsvLoader::Read), so that a
    // failed load leaves this grid as it was. Announced as one bulk change, and takes on the
    // rows' memory budget. What is the grid's rather than its cells stays, as through Clear:
    // the read-only marks, the sort column, the search, and a ColumnCount that is never
    // lowered (it rises to columnCount).
    void TakeCellsFrom(CellStore &&cells, int columnCount);

    // The most characters the text store may hold: kMaxCharacters, or less where set lower
    // (so that tests and the fuzzer reach the limit with small inputs).
    void SetCharacterLimit(qsizetype characters);
    // The most bytes that the store may take; unlimited unless set. A load sets it in
    // proportion to the file's size, so that no file, however it is made, takes memory out
    // of proportion to it.
    void SetMemoryBudget(qsizetype bytes) { m_cells.setMemoryBudget(bytes); }
    // The bytes that the store takes now, as the memory budget counts them.
    qsizetype MemoryBytes() const { return m_cells.memoryBytes(); }
    // Visits every data row once, in order, for new texts of its first six columns or its
    // removal (see RowEdit); the kept rows keep their order. Rows may be visited on several
    // threads at once, so edit must be safe to call so. One bulk change. Throws GridFullError,
    // changing nothing, when the texts do not fit (see CellStore::rewriteRows).
    void RewriteRows(const std::function<void(int row, RowEdit &edit)> &edit, qsizetype maxGrowth = -1);

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_updateDepth > 0; }

    void SetColumnReadOnly(int column, bool readOnly);
    bool IsColumnReadOnly(int column) const;

    // The grid forgets its sort column, so that the next SetSortColumn always sorts.
    void ClearSortColumn() { m_sortColumn = -1; }
    int SortColumn() const { return m_sortColumn; }
    // Sorts the data rows ascending by that column, unless it already is the sort column.
    void SetSortColumn(int column);
    // Tells the grid that its data rows ascend by the column as they are, so that the next
    // sort by it has nothing to move and need not look; any change to the rows forgets it.
    void NoteRowsAscendBy(int column) { m_rowsAscendBy = column; }

    // Fills the grid from a CSV file (see CsvLoader) and takes on the load's memory budget.
    // Throws KelvError, leaving the grid as it was, when the file cannot be read or holds no
    // line, when its rows would not fit (GridFullError's reason in the loader's form) and,
    // as "Not enough memory to load "<file>"", when memory runs out.
    void LoadFromCSV(const QString &fileName, int maxRows);

    // Substring search over every cell, column by column (see CellSearch); the grid keeps
    // the search text and the last match between calls.
    CellRef FindFirst(const QString &text);
    CellRef FindNext();

    // The cells, for the scans of the core that work on whole rows.
    const CellStore &Store() const { return m_cells; }

signals:
    void aboutToChange();
    void changed();
    void cellChanged(int column, int row);
    // Before every change to the cells or rows, each one (not only the first of a bracket).
    // Whatever reads the rows on another thread must stop before a receiver returns, so
    // connect it directly.
    void rowsAboutToChange();

private:
    // Called by every mutation before it changes anything.
    void noteChange();
    // Called by every change to the cells or rows, before it.
    void beforeRowsChange();
    // The last step of LoadFromCSV: the rows read become rows 1 .. of this grid, whose row 0
    // stays; a row of this grid keeps its texts in the columns past the fields of its line.
    // Throws GridFullError, changing nothing, when those texts do not fit the loaded store.
    void takeLoadedRows(CellStore &&loaded, int columnCount);

    CellStore m_cells;
    int m_columnCount = kSnpColumnCount;
    std::vector<bool> m_readOnly;
    int m_updateDepth = 0;
    bool m_changePending = false;
    int m_sortColumn = -1;
    int m_rowsAscendBy = -1;
    QString m_searchText;
    CellRef m_lastMatch;
};

// Keeps a grid's update bracket open for as long as it lives, so the bracket is closed on
// every path, an error's included.
class UpdateBracket
{
public:
    explicit UpdateBracket(SnpGrid &grid) : m_grid(grid) { m_grid.BeginUpdate(); }
    ~UpdateBracket() { m_grid.EndUpdate(); }
    UpdateBracket(const UpdateBracket &) = delete;
    UpdateBracket &operator=(const UpdateBracket &) = delete;

private:
    SnpGrid &m_grid;
};
