#pragma once

#include "core/KelvError.h"
#include "core/index/SnpColumn.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <limits>
#include <vector>

// Thrown when a change would take a grid past the characters its text store can address or
// past its memory budget; the grid is then as it was before that change.
class GridFullError : public KelvError
{
public:
    using KelvError::KelvError;
};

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
// fields raises ColumnCount without allocating rows x columns. All characters live in one
// arena string and each cell is a span of it, which keeps a million-row index in a few
// hundred bytes a row instead of one heap string per cell.
//
// Changes are announced for views: aboutToChange() before the first change inside the
// outermost update bracket and changed() when that bracket closes, so a bulk change repaints
// once; a single cell written outside a bracket is announced by cellChanged() alone.
//
// Every change that grows the stores is checked first: the text store holds at most
// kMaxCharacters (its offsets are 32-bit and must never wrap) and all stores together at most
// the memory budget. A change past either throws GridFullError and changes nothing.
class SnpGrid : public QObject
{
    Q_OBJECT

public:
    static constexpr int kInitialRows = 12;
    static constexpr qsizetype kMaxCharacters = std::numeric_limits<quint32>::max();

    explicit SnpGrid(QObject *parent = nullptr);

    QString Cells(int column, int row) const;
    // The same text without a copy; valid until the grid next changes. Inline, as scans
    // over every row of an index call it millions of times.
    QStringView CellView(int column, int row) const
    {
        if (row < 0 || row >= RowCount() || column < 0)
            return {};
        const Row &r = m_rows[row];
        if (static_cast<quint32>(column) >= r.fieldCount)
            return {};
        const Span &span = m_spans[r.firstSpan + column];
        return QStringView(m_arena.constData() + span.offset, span.length);
    }
    QString Cells(SnpColumn column, int row) const { return Cells(ColumnIndex(column), row); }
    QStringView CellView(SnpColumn column, int row) const { return CellView(ColumnIndex(column), row); }
    // Stores the text unchanged. Writes outside the table are ignored.
    void SetCells(int column, int row, QStringView text);
    void SetCells(SnpColumn column, int row, QStringView text) { SetCells(ColumnIndex(column), row, text); }
    // Copies columns 0 .. columnCount - 1 of a row of another grid into a row of this one.
    void CopyCells(const SnpGrid &source, int sourceRow, int row, int columnCount);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Adds empty rows at the end, or removes rows (and their contents) from the end.
    void SetRowCount(int rowCount);
    int ColumnCount() const { return m_columnCount; }
    // ColumnCount grows to hold the widest line loaded and is never lowered.
    void RaiseColumnCount(int columnCount);
    // For a bulk fill: adds the characters to the grid's text store, taking them over without
    // a copy when the store is empty (a fresh or cleared grid), and returns the offset at which
    // they begin there. Cells are then placed on slices of them with SetCellsSlice.
    qsizetype AdoptCharacters(QString &&characters);
    // Makes a cell's text the slice of the text store that begins at offset and holds length
    // characters. Each cell needs a slice of its own: a shorter text later written to the
    // cell overwrites its slice in place. Writes outside the table are ignored.
    void SetCellsSlice(int column, int row, qsizetype offset, qsizetype length);
    // A slice of the text store: offset and length as SetCellsSlice takes them.
    struct Slice
    {
        qsizetype offset = 0;
        qsizetype length = 0;
    };
    // SetCellsSlice for columns 0 .. count - 1 of a row in one step, the row's storage
    // growing once and the change announced as a bulk change; the row's other columns keep
    // their texts.
    void SetRowSlices(int row, const Slice *slices, int count);
    // Room for this many more rows and cells, so that a bulk fill grows each store once.
    void ReserveCells(qsizetype rows, qsizetype cells);
    // Room for this many more characters in the text store, so that a pass which writes
    // texts longer than the ones they replace copies the store at most once.
    void ReserveCharacters(qsizetype characters);
    // Adds the text to the end of the text store without placing it in any cell and returns
    // the offset at which it begins; for a pass that writes its texts first and places them
    // once all have fitted. DropCharactersFrom(offset) takes back what was added from there.
    qsizetype AppendCharacters(QStringView text);
    void DropCharactersFrom(qsizetype offset);

    // The most characters the text store may hold: kMaxCharacters, or less where set lower
    // (so that tests and the fuzzer reach the limit with small inputs).
    void SetCharacterLimit(qsizetype characters);
    // The most bytes that cells, rows and text may take together; unlimited unless set. A
    // load sets it in proportion to the file's size, so that no file, however it is made,
    // takes memory out of proportion to it.
    void SetMemoryBudget(qsizetype bytes) { m_memoryBudget = bytes; }
    qsizetype MemoryBudget() const { return m_memoryBudget; }
    // The bytes that cells, rows and text take now, as the memory budget counts them.
    qsizetype MemoryBytes() const;
    // Throws GridFullError unless the stores can take this many more characters, cells and
    // rows.
    void EnsureRoom(qsizetype characters, qsizetype cells = 0, qsizetype rows = 0) const;

    void DeleteRow(int row);
    // Removes every data row for which doomed(row) is true in one pass; the survivors keep
    // their order. Row 0 is never removed.
    void DeleteRowsWhere(const std::function<bool(int row)> &doomed);
    // Empties every cell, row 0 included; RowCount and ColumnCount stay.
    void Clear();
    // Replaces every cell and RowCount with those of another grid (one loaded on the side, so
    // that a failed load leaves this grid as it was), leaving that one empty. Announced as one
    // bulk change, and takes on that grid's memory budget. What is the grid's rather than its
    // cells stays, as through Clear: the read-only marks, the sort column, the search, and a
    // ColumnCount that is never lowered.
    void TakeCellsFrom(SnpGrid &source);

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

    // Fills the grid from a CSV file (see CsvLoader) and takes on the load's memory budget.
    // Throws KelvError, leaving the grid as it was, when the file cannot be read or holds no
    // line, when its rows would not fit (GridFullError's reason in the loader's form) and,
    // as "Not enough memory to load "<file>"", when memory runs out.
    void LoadFromCSV(const QString &fileName, int maxRows);

    // Substring search over every cell, column by column (see CellSearch); the grid keeps
    // the search text and the last match between calls.
    CellRef FindFirst(const QString &text);
    CellRef FindNext();

signals:
    void aboutToChange();
    void changed();
    void cellChanged(int column, int row);

private:
    struct Span
    {
        quint32 offset = 0;
        quint32 length = 0;
    };
    struct Row
    {
        quint32 firstSpan = 0;
        quint32 fieldCount = 0;
    };

    // Called by every mutation before it changes anything.
    void noteChange();
    Span *spanFor(int column, int row);
    // The spans that spanFor(column, row) adds to the store.
    qsizetype spansAddedFor(int column, int row) const;
    Span spanOf(const Slice &slice) const;
    void storeText(Span &span, QStringView text);
    void appendToStore(QStringView text);
    void compactIfWasteful();
    void compact();
    void releaseUnusedRoom();
    void takeLoadedCells(SnpGrid &loaded);

    QString m_arena;
    std::vector<Span> m_spans;
    std::vector<Row> m_rows;
    qsizetype m_wasted = 0;
    qsizetype m_characterLimit = kMaxCharacters;
    qsizetype m_memoryBudget = std::numeric_limits<qsizetype>::max();
    int m_columnCount = kSnpColumnCount;
    std::vector<bool> m_readOnly;
    int m_updateDepth = 0;
    bool m_changePending = false;
    int m_sortColumn = -1;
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
