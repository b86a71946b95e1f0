#include "core/index/SnpGrid.h"

#include "core/index/CsvLoader.h"
#include "core/lookup/AutomaticSort.h"
#include "core/lookup/CellSearch.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace {

// Compaction rewrites the arena; below this much waste it is not worth the copy.
constexpr qsizetype kMinWasteToCompact = 1 << 20;

qsizetype saturatingSum(qsizetype a, qsizetype b)
{
    return a > std::numeric_limits<qsizetype>::max() - b ? std::numeric_limits<qsizetype>::max() : a + b;
}

} // namespace

SnpGrid::SnpGrid(QObject *parent)
    : QObject(parent), m_rows(kInitialRows), m_readOnly(kSnpColumnCount, false)
{
}

QString SnpGrid::Cells(int column, int row) const
{
    return CellView(column, row).toString();
}

SnpGrid::Span *SnpGrid::spanFor(int column, int row)
{
    Row &r = m_rows[row];
    const auto needed = static_cast<quint32>(column) + 1;
    if (needed > r.fieldCount) {
        const bool rowIsLast = r.firstSpan + r.fieldCount == m_spans.size();
        if (!rowIsLast) {
            // Move the row's spans to the end, where it can grow.
            const auto newFirst = static_cast<quint32>(m_spans.size());
            for (quint32 i = 0; i < r.fieldCount; ++i)
                m_spans.push_back(m_spans[r.firstSpan + i]);
            r.firstSpan = newFirst;
        }
        m_spans.resize(r.firstSpan + needed);
        r.fieldCount = needed;
    }
    return &m_spans[r.firstSpan + column];
}

qsizetype SnpGrid::spansAddedFor(int column, int row) const
{
    const Row &r = m_rows[row];
    const auto needed = static_cast<quint32>(column) + 1;
    if (needed <= r.fieldCount)
        return 0;
    // A row that is not the last in the store moves to its end whole.
    const bool rowIsLast = r.firstSpan + r.fieldCount == m_spans.size();
    return rowIsLast ? needed - r.fieldCount : needed;
}

qsizetype SnpGrid::MemoryBytes() const
{
    return m_arena.size() * qsizetype(sizeof(QChar)) + qsizetype(m_spans.size() * sizeof(Span))
        + qsizetype(m_rows.size() * sizeof(Row));
}

void SnpGrid::EnsureRoom(qsizetype characters, qsizetype cells, qsizetype rows) const
{
    if (characters > m_characterLimit - m_arena.size())
        throw GridFullError(QStringLiteral("The index would hold more than %1 characters").arg(m_characterLimit));
    const qsizetype bytes = characters * qsizetype(sizeof(QChar)) + cells * qsizetype(sizeof(Span))
        + rows * qsizetype(sizeof(Row));
    if (bytes > m_memoryBudget - MemoryBytes())
        throw GridFullError(QStringLiteral("The index would need more than %1 MB of memory").arg(m_memoryBudget >> 20));
}

void SnpGrid::SetCharacterLimit(qsizetype characters)
{
    m_characterLimit = std::clamp<qsizetype>(characters, 0, kMaxCharacters);
}

void SnpGrid::storeText(Span &span, QStringView text)
{
    const auto length = static_cast<quint32>(text.size());
    if (length <= span.length) {
        // Shorter texts (trimming, for one) overwrite their old place.
        if (length > 0)
            std::copy(text.begin(), text.end(), m_arena.data() + span.offset);
        m_wasted += span.length - length;
    } else {
        m_wasted += span.length;
        span.offset = static_cast<quint32>(m_arena.size());
        appendToStore(text);
    }
    span.length = length;
}

void SnpGrid::appendToStore(QStringView text)
{
    const qsizetype start = m_arena.size();
    if (m_arena.capacity() - start < text.size()) {
        // The store must move; append copes with a text that lies in it.
        m_arena.append(text);
        return;
    }
    // The store has room, so it stays where it is, and so does a text that lies in it. Cells
    // are short: a plain loop rather than a library call for each.
    m_arena.resize(start + text.size());
    QChar *out = m_arena.data() + start;
    for (const QChar c : text)
        *out++ = c;
}

void SnpGrid::SetCells(int column, int row, QStringView text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_columnCount)
        return;
    const QStringView old = CellView(column, row);
    if (old == text)
        return;
    EnsureRoom(text.size() > old.size() ? text.size() : 0, spansAddedFor(column, row));
    const bool bracketed = IsUpdating();
    if (bracketed)
        noteChange();
    storeText(*spanFor(column, row), text);
    if (!bracketed)
        emit cellChanged(column, row);
}

void SnpGrid::CopyCells(const SnpGrid &source, int sourceRow, int row, int columnCount)
{
    columnCount = std::min(columnCount, m_columnCount);
    if (row < 0 || row >= RowCount() || columnCount <= 0)
        return;
    // A text that fits its cell's old slice overwrites it; the others go to the end of the
    // store, which grows once for all of them rather than once a cell.
    qsizetype appended = 0;
    for (int column = 0; column < columnCount; ++column) {
        const qsizetype length = source.CellView(column, sourceRow).size();
        if (length > CellView(column, row).size())
            appended += length;
    }
    EnsureRoom(appended, spansAddedFor(columnCount - 1, row));
    BeginUpdate();
    noteChange();
    // Room for every copied field at once, so each text goes straight into its span.
    Span *spans = spanFor(columnCount - 1, row) - (columnCount - 1);
    if (&source == this) {
        // The texts are views of the store that appending may move; storeText copes with that.
        for (int column = 0; column < columnCount; ++column)
            storeText(spans[column], source.CellView(column, sourceRow));
        EndUpdate();
        return;
    }
    auto end = static_cast<quint32>(m_arena.size());
    m_arena.resize(m_arena.size() + appended);
    QChar *const store = m_arena.data();
    for (int column = 0; column < columnCount; ++column) {
        const QStringView text = source.CellView(column, sourceRow);
        Span &span = spans[column];
        const auto length = static_cast<quint32>(text.size());
        if (length > span.length) {
            m_wasted += span.length;
            span.offset = end;
            end += length;
        } else {
            m_wasted += span.length - length;
        }
        // Cells are short: a plain loop rather than a library call for each.
        QChar *out = store + span.offset;
        for (const QChar c : text)
            *out++ = c;
        span.length = length;
    }
    EndUpdate();
}

void SnpGrid::SetRowCount(int rowCount)
{
    rowCount = std::max(rowCount, 0);
    if (rowCount == RowCount())
        return;
    EnsureRoom(0, 0, std::max(rowCount - RowCount(), 0));
    BeginUpdate();
    noteChange();
    for (auto r = static_cast<std::size_t>(rowCount); r < m_rows.size(); ++r)
        for (quint32 i = 0; i < m_rows[r].fieldCount; ++i)
            m_wasted += m_spans[m_rows[r].firstSpan + i].length;
    m_rows.resize(rowCount);
    EndUpdate();
}

void SnpGrid::RaiseColumnCount(int columnCount)
{
    if (columnCount <= m_columnCount)
        return;
    BeginUpdate();
    noteChange();
    m_columnCount = columnCount;
    EndUpdate();
}

qsizetype SnpGrid::AdoptCharacters(QString &&characters)
{
    EnsureRoom(characters.size());
    if (m_arena.isEmpty()) {
        m_arena = std::move(characters);
        return 0;
    }
    const qsizetype offset = m_arena.size();
    m_arena.append(characters);
    return offset;
}

void SnpGrid::SetCellsSlice(int column, int row, qsizetype offset, qsizetype length)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_columnCount)
        return;
    if (length == 0 && CellView(column, row).isEmpty())
        return;
    Q_ASSERT(offset >= 0 && length >= 0 && offset + length <= m_arena.size());
    EnsureRoom(0, spansAddedFor(column, row));
    const bool bracketed = IsUpdating();
    if (bracketed)
        noteChange();
    Span &span = *spanFor(column, row);
    m_wasted += span.length;
    span = {static_cast<quint32>(offset), static_cast<quint32>(length)};
    if (!bracketed)
        emit cellChanged(column, row);
}

SnpGrid::Span SnpGrid::spanOf(const Slice &slice) const
{
    Q_ASSERT(slice.offset >= 0 && slice.length >= 0 && slice.offset + slice.length <= m_arena.size());
    return {static_cast<quint32>(slice.offset), static_cast<quint32>(slice.length)};
}

void SnpGrid::SetRowSlices(int row, const Slice *slices, int count)
{
    if (row < 0 || row >= RowCount())
        return;
    count = std::min(count, m_columnCount);
    // Empty slices at the end over cells that are empty already change nothing.
    while (count > 0 && slices[count - 1].length == 0 && CellView(count - 1, row).isEmpty())
        --count;
    if (count <= 0)
        return;
    EnsureRoom(0, m_rows[row].fieldCount == 0 ? count : spansAddedFor(count - 1, row));
    BeginUpdate();
    noteChange();
    Row &r = m_rows[row];
    if (r.fieldCount == 0) {
        // A row without spans, as every row of a fresh load is, adds them at the end.
        r.firstSpan = static_cast<quint32>(m_spans.size());
        r.fieldCount = static_cast<quint32>(count);
        for (int column = 0; column < count; ++column)
            m_spans.push_back(spanOf(slices[column]));
    } else {
        Span *spans = spanFor(count - 1, row) - (count - 1);
        for (int column = 0; column < count; ++column) {
            m_wasted += spans[column].length;
            spans[column] = spanOf(slices[column]);
        }
    }
    EndUpdate();
}

void SnpGrid::ReserveCells(qsizetype rows, qsizetype cells)
{
    m_rows.reserve(m_rows.size() + std::max<qsizetype>(rows, 0));
    m_spans.reserve(m_spans.size() + std::max<qsizetype>(cells, 0));
}

void SnpGrid::ReserveCharacters(qsizetype characters)
{
    m_arena.reserve(m_arena.size() + std::max<qsizetype>(characters, 0));
}

qsizetype SnpGrid::AppendCharacters(QStringView text)
{
    EnsureRoom(text.size());
    const qsizetype offset = m_arena.size();
    appendToStore(text);
    return offset;
}

void SnpGrid::DropCharactersFrom(qsizetype offset)
{
    if (offset >= 0 && offset < m_arena.size())
        m_arena.resize(offset);
}

void SnpGrid::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    BeginUpdate();
    noteChange();
    for (quint32 i = 0; i < m_rows[row].fieldCount; ++i)
        m_wasted += m_spans[m_rows[row].firstSpan + i].length;
    m_rows.erase(m_rows.begin() + row);
    EndUpdate();
}

void SnpGrid::DeleteRowsWhere(const std::function<bool(int)> &doomed)
{
    BeginUpdate();
    std::size_t kept = std::min<std::size_t>(1, m_rows.size());
    for (std::size_t r = kept; r < m_rows.size(); ++r) {
        if (doomed(static_cast<int>(r))) {
            noteChange();
            for (quint32 i = 0; i < m_rows[r].fieldCount; ++i)
                m_wasted += m_spans[m_rows[r].firstSpan + i].length;
        } else {
            m_rows[kept++] = m_rows[r];
        }
    }
    m_rows.resize(kept);
    releaseUnusedRoom();
    EndUpdate();
}

void SnpGrid::releaseUnusedRoom()
{
    // Cleaning may drop nearly every row, as for a file of empty lines; the memory that held
    // them goes back rather than staying with the grid.
    if (m_rows.capacity() / 2 > m_rows.size())
        m_rows.shrink_to_fit();
    // The store also holds text that no cell refers to (a load's delimiters and line breaks),
    // which the running count of waste does not see; count what the cells still use.
    qsizetype usedSpans = 0;
    qsizetype usedCharacters = 0;
    for (const Row &row : m_rows) {
        usedSpans += row.fieldCount;
        for (quint32 i = 0; i < row.fieldCount; ++i)
            usedCharacters += m_spans[row.firstSpan + i].length;
    }
    m_wasted = m_arena.size() - usedCharacters;
    const qsizetype unusedSpans = qsizetype(m_spans.size()) - usedSpans;
    if (unusedSpans >= kMinWasteToCompact && unusedSpans >= usedSpans)
        compact();
}

void SnpGrid::Clear()
{
    BeginUpdate();
    noteChange();
    for (Row &row : m_rows)
        row = Row{};
    // The stores keep their room: the result grid is cleared before every list it is given,
    // and a list as long as the last one then fills it without growing it again.
    m_spans.clear();
    m_arena.resize(0);
    m_wasted = 0;
    EndUpdate();
}

void SnpGrid::TakeCellsFrom(SnpGrid &source)
{
    BeginUpdate();
    noteChange();
    m_arena = std::exchange(source.m_arena, QString());
    m_spans = std::exchange(source.m_spans, {});
    m_rows = std::exchange(source.m_rows, {});
    m_wasted = std::exchange(source.m_wasted, 0);
    m_columnCount = std::max(m_columnCount, source.m_columnCount);
    m_memoryBudget = source.m_memoryBudget;
    EndUpdate();
}

void SnpGrid::BeginUpdate()
{
    ++m_updateDepth;
}

void SnpGrid::EndUpdate()
{
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth > 0 || !m_changePending)
        return;
    m_changePending = false;
    compactIfWasteful();
    emit changed();
}

void SnpGrid::noteChange()
{
    if (m_changePending)
        return;
    m_changePending = true;
    emit aboutToChange();
}

void SnpGrid::compactIfWasteful()
{
    if (m_wasted < kMinWasteToCompact || m_wasted < m_arena.size() / 2)
        return;
    compact();
}

void SnpGrid::compact()
{
    QString arena;
    arena.reserve(m_arena.size() - m_wasted);
    std::vector<Span> spans;
    spans.reserve(m_spans.size());
    for (Row &row : m_rows) {
        const auto first = static_cast<quint32>(spans.size());
        for (quint32 i = 0; i < row.fieldCount; ++i) {
            const Span &old = m_spans[row.firstSpan + i];
            spans.push_back({static_cast<quint32>(arena.size()), old.length});
            arena.append(QStringView(m_arena).mid(old.offset, old.length));
        }
        row.firstSpan = first;
    }
    m_arena = std::move(arena);
    m_spans = std::move(spans);
    m_wasted = 0;
}

void SnpGrid::SetColumnReadOnly(int column, bool readOnly)
{
    if (column < 0)
        return;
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
    if (RowCount() <= 2)
        return;
    std::vector<QStringView> texts;
    texts.reserve(m_rows.size() - 1);
    for (int row = 1; row < RowCount(); ++row)
        texts.push_back(CellView(column, row));
    const std::vector<quint32> order = AutomaticSortOrder(texts);
    BeginUpdate();
    noteChange();
    // Whole rows move; only their span records are reordered, never their text.
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    sorted.push_back(m_rows.front());
    for (quint32 position : order)
        sorted.push_back(m_rows[position + 1]);
    m_rows = std::move(sorted);
    EndUpdate();
}

void SnpGrid::LoadFromCSV(const QString &fileName, int maxRows)
{
    // The file is read into a grid of its own, so that a load failing part-way, for want of
    // memory say, leaves this one as it was.
    SnpGrid loaded;
    loaded.m_characterLimit = m_characterLimit;
    try {
        CsvLoader::Load(loaded, fileName, maxRows);
        takeLoadedCells(loaded);
    } catch (const GridFullError &error) {
        throw CsvLoader::OpenError(fileName, error.message());
    } catch (const std::bad_alloc &) {
        throw KelvError(QStringLiteral("Not enough memory to load \"%1\"").arg(fileName));
    }
}

void SnpGrid::takeLoadedCells(SnpGrid &loaded)
{
    const int columnCount = std::max(m_columnCount, loaded.m_columnCount);
    if (m_spans.empty()) {
        // No cell holds text (a fresh or cleared grid, as every caller hands over): the loaded
        // stores become this grid's, row 0, empty in both, with them.
        TakeCellsFrom(loaded);
        return;
    }
    // Cells of this grid stay where the file has no field for them; the file's fields are
    // copied over them, which must fit before anything changes.
    qsizetype characters = 0;
    qsizetype cells = 0;
    for (int row = 1; row < loaded.RowCount(); ++row) {
        const Row &r = loaded.m_rows[row];
        cells += r.fieldCount;
        for (quint32 i = 0; i < r.fieldCount; ++i)
            characters += loaded.m_spans[r.firstSpan + i].length;
    }
    m_memoryBudget = std::max(m_memoryBudget, saturatingSum(MemoryBytes(), loaded.m_memoryBudget));
    EnsureRoom(characters, cells, std::max(loaded.RowCount() - RowCount(), 0));
    BeginUpdate();
    RaiseColumnCount(columnCount);
    SetRowCount(std::max(RowCount(), loaded.RowCount()));
    for (int row = 1; row < loaded.RowCount(); ++row)
        CopyCells(loaded, row, row, static_cast<int>(loaded.m_rows[row].fieldCount));
    SetRowCount(loaded.RowCount());
    EndUpdate();
}

CellRef SnpGrid::FindFirst(const QString &text)
{
    m_searchText = text.toUpper();
    m_lastMatch = FindCellContaining(*this, m_searchText, CellRef{0, 1});
    return m_lastMatch;
}

CellRef SnpGrid::FindNext()
{
    const CellRef start = m_lastMatch.isValid() ? CellRef{m_lastMatch.column, m_lastMatch.row + 1}
                                                : CellRef{0, 1};
    m_lastMatch = FindCellContaining(*this, m_searchText, start);
    return m_lastMatch;
}
