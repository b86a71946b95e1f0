/*
 * Keeps the index grid's cells in a CellStore and turns each change into signals. Changes inside a
 * BeginUpdate/EndUpdate bracket (UpdateBracket) emit aboutToChange once, through noteChange, and
 * changed once when the outermost bracket closes; SetCells outside a bracket emits cellChanged
 * instead. Each change to the rows first emits rowsAboutToChange and forgets the column the rows
 * are known to ascend by. Row 0 holds the titles: rewriting, erasing by predicate, sorting and
 * searching start at row 1. Closing a bracket may compact the text buffer.
 */
#include "core/index/SnpGrid.h"

#include "core/index/CellSearch.h"
#include "core/index/CsvLoader.h"
#include "core/text/AutomaticCompare.h"
#include "core/text/AutomaticSort.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Compaction rewrites the text buffer; below this much waste it is not worth the copy.
constexpr qsizetype kMinWasteToCompact = 1 << 20;

} // namespace

SnpGrid::SnpGrid(QObject *parent) : QObject(parent), m_readOnly(kSnpColumnCount, false)
{
    m_cells.resizeRows(kInitialRows);
}

QString SnpGrid::Cells(int column, int row) const
{
    return CellView(column, row).toString();
}

void SnpGrid::SetCells(int column, int row, QStringView text)
{
    // Cells outside the grid are ignored, and an equal text changes nothing and emits nothing.
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_columnCount)
        return;
    if (CellView(column, row) == text)
        return;
    // Inside a bracket the change is reported by the bracket's changed signal; outside one,
    // cellChanged alone tells of it.
    const bool bracketed = IsUpdating();
    if (bracketed)
        noteChange();
    beforeRowsChange();
    m_cells.setField(column, row, text);
    if (!bracketed)
        emit cellChanged(column, row);
}

void SnpGrid::CopyCells(const SnpGrid &source, int sourceRow, int row, int columnCount)
{
    columnCount = std::min(columnCount, m_columnCount);
    if (row < 0 || row >= RowCount() || columnCount <= 0)
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    // A source row outside the source grid blanks the target's first columnCount fields instead.
    if (sourceRow >= 0 && sourceRow < source.RowCount()) {
        m_cells.copyFields(source.m_cells, sourceRow, row, columnCount);
    } else {
        const std::vector<QStringView> empty(static_cast<std::size_t>(columnCount));
        m_cells.setFields(row, empty.data(), columnCount);
    }
}

void SnpGrid::CopyRows(const SnpGrid &source, const int *sourceRows, qsizetype count, int firstRow, int columnCount)
{
    columnCount = std::min(columnCount, m_columnCount);
    if (count <= 0 || columnCount <= 0)
        return;
    // The target rows must already exist; this never adds rows.
    Q_ASSERT(firstRow >= 0 && firstRow + count <= RowCount());
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    m_cells.copyRows(source.m_cells, sourceRows, count, firstRow, columnCount);
}

void SnpGrid::SetRowCount(int rowCount)
{
    // A negative count empties the grid, titles included.
    rowCount = std::max(rowCount, 0);
    if (rowCount == RowCount())
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    m_cells.resizeRows(rowCount);
}

void SnpGrid::RaiseColumnCount(int columnCount)
{
    // The column count only ever grows.
    if (columnCount <= m_columnCount)
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    m_columnCount = columnCount;
}

void SnpGrid::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    m_cells.eraseRow(row);
}

void SnpGrid::DeleteRowsWhere(const std::function<bool(int)> &doomed)
{
    const UpdateBracket bracket(*this);
    // Row 0 is never offered to doomed; aboutToChange is emitted only once some row is doomed, so
    // a predicate that spares every row leaves the grid silent.
    m_cells.eraseRowsWhere(1, [&](int row) {
        if (!doomed(row))
            return false;
        noteChange();
        beforeRowsChange();
        return true;
    });
}

void SnpGrid::Clear()
{
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    // The buffer keeps its room: the result grid is cleared before every list it is given,
    // and a list as long as the last one then fills it without growing it again.
    m_cells.clearFields();
}

void SnpGrid::RewriteRows(const std::function<void(int row, RowEdit &edit)> &edit, qsizetype maxGrowth)
{
    // A grid with nothing but its title row has nothing to rewrite.
    if (RowCount() <= 1)
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    m_cells.rewriteRows(1, edit, maxGrowth);
}

void SnpGrid::BeginUpdate()
{
    ++m_updateDepth;
}

void SnpGrid::EndUpdate()
{
    if (m_updateDepth == 0)
        return;
    // Only the outermost EndUpdate of a bracket that changed something goes on; extra EndUpdate
    // calls are ignored.
    if (--m_updateDepth > 0 || !m_changePending)
        return;
    m_changePending = false;
    // Compaction needs at least 1,048,576 wasted and at least half of textSize(): 3,000,000 wasted
    // of 5,000,000 compacts, 1,500,000 of 4,000,000 does not.
    if (m_cells.wasted() >= kMinWasteToCompact && m_cells.wasted() >= m_cells.textSize() / 2)
        m_cells.compact();
    emit changed();
}

void SnpGrid::noteChange()
{
    // The flag is cleared only by EndUpdate, so aboutToChange fires once per outermost bracket.
    if (m_changePending)
        return;
    m_changePending = true;
    emit aboutToChange();
}

void SnpGrid::SetColumnReadOnly(int column, bool readOnly)
{
    if (column < 0)
        return;
    // Flags grow on demand; a column never set reads as writable.
    if (static_cast<std::size_t>(column) >= m_readOnly.size())
        m_readOnly.resize(column + 1, false);
    m_readOnly[column] = readOnly;
}

bool SnpGrid::IsColumnReadOnly(int column) const
{
    return column >= 0 && static_cast<std::size_t>(column) < m_readOnly.size() && m_readOnly[column];
}

void SnpGrid::SetSortColumn(int column)
{
    if (column == m_sortColumn)
        return;
    m_sortColumn = column;
    // The column is remembered even so: with the title row and at most one row below it, no order
    // can change.
    if (RowCount() <= 2)
        return;
    const UpdateBracket bracket(*this);
    noteChange();
    // A list filled in order (a downstream list taken from the lookup index) needs no moves.
    bool ascending = m_rowsAscendBy == column;
    if (!ascending) {
        ascending = true;
        // Each row from 2 on is compared with the one above; ties count as ascending, so equal
        // texts cause no reordering.
        for (int row = 2; row < RowCount() && ascending; ++row)
            ascending = CompareAutomatic(CellView(column, row - 1), CellView(column, row)) <= 0;
    }
    if (!ascending) {
        beforeRowsChange();
        std::vector<QStringView> texts;
        texts.reserve(std::size_t(RowCount()) - 1);
        for (int row = 1; row < RowCount(); ++row)
            texts.push_back(CellView(column, row));
        // Whole rows move; only their records are reordered, never their text.
        m_cells.reorderRows(1, AutomaticSortOrder(texts));
    }
}

void SnpGrid::LoadFromCSV(const QString &fileName, int maxRows)
{
    // The load's own errors pass through unchanged; failures while taking the rows become
    // CsvLoader errors naming the file.
    CsvLoader::LoadedRows loaded = CsvLoader::Read(fileName, maxRows, nullptr, m_cells.characterLimit());
    try {
        takeLoadedRows(std::move(loaded.cells), loaded.columnCount);
    } catch (const GridFullError &error) {
        throw CsvLoader::OpenError(fileName, error.message());
    } catch (const std::bad_alloc &) {
        throw CsvLoader::MemoryError(fileName);
    }
}

void SnpGrid::takeLoadedRows(CellStore &&loaded, int columnCount)
{
    // Row 0, and the texts of this grid's rows beyond the fields of their lines, go over
    // into the loaded store, within its limits, before this grid changes.
    loaded.setCharacterLimit(m_cells.characterLimit());
    // A row present in both keeps this grid's texts past the file's fields: 3 fields here and 2 in
    // the file leave the file's two and this grid's third.
    const int kept = std::min(RowCount(), loaded.rowCount());
    std::vector<QStringView> texts;
    for (int row = 1; row < kept; ++row) {
        const int oldCount = m_cells.fieldCount(row);
        const int newCount = loaded.fieldCount(row);
        if (oldCount <= newCount)
            continue;
        texts.assign(std::size_t(oldCount), QStringView());
        for (int column = newCount; column < oldCount; ++column)
            texts[std::size_t(column)] = m_cells.field(column, row);
        for (int column = 0; column < newCount; ++column)
            texts[std::size_t(column)] = loaded.field(column, row);
        loaded.setFields(row, texts.data(), oldCount);
    }
    // The grid's row 0, with at least one field even when empty, replaces the loaded one, so the
    // titles survive the load.
    if (RowCount() > 0 && loaded.rowCount() > 0)
        loaded.copyFields(m_cells, 0, 0, std::max(m_cells.fieldCount(0), 1));
    TakeCellsFrom(std::move(loaded), columnCount);
}

void SnpGrid::TakeCellsFrom(CellStore &&cells, int columnCount)
{
    const UpdateBracket bracket(*this);
    noteChange();
    beforeRowsChange();
    const qsizetype characterLimit = m_cells.characterLimit();
    m_cells = std::move(cells);
    // After the swap the tighter of the two character limits binds.
    m_cells.setCharacterLimit(std::min(characterLimit, m_cells.characterLimit()));
    // Loading never lowers the column count.
    m_columnCount = std::max(m_columnCount, columnCount);
}

void SnpGrid::SetCharacterLimit(qsizetype characters)
{
    m_cells.setCharacterLimit(characters);
}

CellRef SnpGrid::FindFirst(const QString &text)
{
    // The upper-cased text is kept for FindNext; searching starts at row 1, so titles are not
    // matched.
    m_searchText = text.toUpper();
    m_lastMatch = FindCellContaining(*this, m_searchText, CellRef{0, 1});
    return m_lastMatch;
}

CellRef SnpGrid::FindNext()
{
    // The next search starts in the last match's column on the row below it; after a miss it
    // starts over at column 0 of row 1.
    const CellRef start = m_lastMatch.isValid() ? CellRef{m_lastMatch.column, m_lastMatch.row + 1}
                                                : CellRef{0, 1};
    m_lastMatch = FindCellContaining(*this, m_searchText, start);
    return m_lastMatch;
}

void SnpGrid::beforeRowsChange()
{
    emit rowsAboutToChange();
    m_rowsAscendBy = -1;
}
