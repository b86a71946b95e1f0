#pragma once

#include "core/index/GridFullError.h"
#include "core/index/LargeAllocation.h"

#include <QStringView>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The cells of a grid: every character in one buffer, and a fixed record of 16 bytes per row
// that places the row's fields in it; no heap object per row or per cell.
//
// A row of at most six fields is stored as one text, its fields one after the other, and its
// record holds where that text begins and where each field ends. Such a row is narrow. A row with more fields, or whose
// text would exceed 65,533 characters, is wide: its record points to a list of (offset,
// length) spans, one per field. Index files have six fields a line, so wide rows are rare.
//
// A change that makes a row's text no longer writes it over its old place when it fits there,
// and at the end of the buffer otherwise; the characters no row uses any more are counted, and
// compact() rewrites the buffer without them.
//
// Every change that grows the store is checked first against two limits: the characters the
// buffer may hold (its offsets are 32-bit and must never wrap) and the bytes that buffer, row
// records and span lists may take together (the memory budget). A change past either throws
// GridFullError and changes nothing.
class RowEdit;

class CellStore
{
public:
    static constexpr int kNarrowFields = 6;
    static constexpr quint16 kNoField = 0xFFFF;
    static constexpr quint16 kWideRow = 0xFFFE;
    static constexpr quint16 kMaxRowLength = 0xFFFD;
    // Characters readable past the end of the text, so that a vectorised scan may load a
    // whole register at a row's end.
    static constexpr qsizetype kReadPadding = 16;

    struct Row
    {
        // Narrow: the offset of the row's text. Wide: the index of its span list.
        quint32 start = 0;
        // Narrow: where field c ends, counted from start (field c begins where field c - 1
        // ends); kNoField past the last field. Wide: kWideRow, then kNoField.
        quint16 ends[kNarrowFields] = {kNoField, kNoField, kNoField, kNoField, kNoField, kNoField};

        bool isWide() const { return ends[0] == kWideRow; }
        // Narrow rows only. Fields are counted from the last, as most rows have all six.
        int fieldCount() const
        {
            int count = kNarrowFields;
            while (count > 0 && ends[count - 1] == kNoField)
                --count;
            return count;
        }
        quint32 length() const
        {
            const int count = fieldCount();
            return count == 0 ? 0 : ends[count - 1];
        }
    };
    struct Span
    {
        quint32 offset = 0;
        quint32 length = 0;
    };
    using Rows = LargeVector<Row>;

    CellStore();
    ~CellStore();
    CellStore(CellStore &&other) noexcept;
    CellStore &operator=(CellStore &&other) noexcept;
    CellStore(const CellStore &) = delete;
    CellStore &operator=(const CellStore &) = delete;

    static constexpr qsizetype kMaxCharacters = std::numeric_limits<quint32>::max();

    void setCharacterLimit(qsizetype characters);
    qsizetype characterLimit() const { return m_characterLimit; }
    void setMemoryBudget(qsizetype bytes) { m_memoryBudget = bytes; }
    qsizetype memoryBudget() const { return m_memoryBudget; }
    // The bytes that the buffer's characters, the row records and the span lists take.
    qsizetype memoryBytes() const;
    // Throws GridFullError unless the store can take this many more characters, spans (of
    // wide rows, their lists counted as spans too) and rows.
    void ensureRoom(qsizetype characters, qsizetype spans = 0, qsizetype rows = 0) const;
    // The error of a change past the memory budget.
    static GridFullError BudgetError(qsizetype budget);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The text of a field; an empty view past the row's last field. The row must exist.
    QStringView field(int column, int row) const
    {
        const Row &r = m_rows[row];
        if (column < kNarrowFields) {
            const quint16 end = r.ends[column];
            if (end <= kMaxRowLength) {
                const quint32 begin = column == 0 ? 0 : r.ends[column - 1];
                return QStringView(m_buffer->data + r.start + begin, end - begin);
            }
        }
        return r.isWide() ? wideField(r, column) : QStringView();
    }
    int fieldCount(int row) const;
    const Row &row(int row) const { return m_rows[row]; }
    const char16_t *text() const { return m_buffer->data; }
    qsizetype textSize() const { return m_buffer->size; }

    // Replaces one field; the row's other fields keep their texts. The text may lie in this
    // store.
    void setField(int column, int row, QStringView text);
    // Replaces fields 0 .. count - 1 of a row; its fields from count on keep their texts.
    void setFields(int row, const QStringView *texts, int count);
    // Copies fields 0 .. columnCount - 1 of a row of a store (this one included) into a row
    // of this one; the row's fields from columnCount on keep their texts.
    void copyFields(const CellStore &source, int sourceRow, int row, int columnCount);
    // copyFields for many rows of another store: source row sourceRows[i] into row first + i.
    // Into a store whose rows hold no text (a cleared one), rows of no more than columnCount
    // fields are not copied character by character: the store shares the source's buffer.
    void copyRows(const CellStore &source, const int *sourceRows, qsizetype count, int first, int columnCount);
    // Asks the processor to fetch a row's record ahead of a read that would wait for it.
    void prefetchRow(int row) const;

    // Adds empty rows at the end, or removes rows from the end.
    void resizeRows(int count);
    void eraseRow(int row);
    // Removes the rows from `first` on for which doomed(row) is true; the others keep their
    // order.
    void eraseRowsWhere(int first, const std::function<bool(int row)> &doomed);
    // Puts rows first, first + 1 ... in the order given: the row at position i becomes the
    // old row first + order[i].
    void reorderRows(int first, const std::vector<quint32> &order);
    // Empties every row; the buffer keeps its room for the next texts.
    void clearFields();

    // Characters that the rows use.
    qsizetype liveText() const { return m_live; }
    // Characters that a row's texts take.
    quint32 rowLength(int row) const { return rowLength(m_rows[std::size_t(row)]); }
    // Characters in the buffer that no row uses; none are counted while the buffer is shared.
    qsizetype wasted() const { return ownsText() ? m_buffer->size - m_live : 0; }
    // Rewrites the buffer with only the characters that rows use, in row order.
    void compact();

    // Row by row rewriting in place, for a pass over every row of a freshly loaded index (see
    // RowEdit). Rows from `first` on are visited once each, in order, and several at a time on
    // several threads when their texts lie in row order in the buffer; edit must then be safe
    // to call from several threads at once, and give the same texts when called again. New
    // texts take the places of the old ones as far as they fit, so the pass needs little more
    // memory than the texts themselves. Throws GridFullError, changing nothing, when the texts
    // would take the store past its limits: unless the store has room for rows that each grow
    // by maxGrowth characters, a first pass measures them before any changes.
    void rewriteRows(int first, const std::function<void(int row, RowEdit &edit)> &edit, qsizetype maxGrowth = -1);

    // The characters of a row of these fields laid out narrow (one after the other), or -1
    // when such a row cannot be narrow.
    static qsizetype narrowLength(const QStringView *texts, int count);
    // Writes the fields laid out narrow at `to` and returns the row's record, with start 0.
    static Row layOutNarrow(const QStringView *texts, int count, char16_t *to);

    // For a bulk fill (the loader): room for this many characters in all, the buffer to write
    // them into (size() grows only through setTextSize), and rows placed directly.
    void reserveText(qsizetype characters);
    char16_t *mutableText() { return m_buffer->data; }
    void setTextSize(qsizetype size) { m_buffer->size = size; }
    // Appends the characters to the buffer and returns the offset at which they begin.
    qsizetype appendText(const char16_t *characters, qsizetype count);
    Rows &rows() { return m_rows; }
    // A wide row over these spans of the buffer; the caller puts it in rows().
    Row addWideRow(const Span *spans, int count);
    // To be called once rows and texts have been placed directly: counts what they use.
    void recountLiveText();
    // Gives back the memory of the buffer's pages past its text, which a bulk fill may have
    // written before it moved that text down.
    void releaseTextTail();

private:
    struct WideRow
    {
        quint32 firstSpan = 0;
        quint32 count = 0;
    };

    QStringView wideField(const Row &r, int column) const
    {
        const WideRow &wide = m_wideRows[r.start];
        if (static_cast<quint32>(column) >= wide.count)
            return {};
        const Span &span = m_wideSpans[wide.firstSpan + column];
        return QStringView(m_buffer->data + span.offset, span.length);
    }
    // Characters that a row's texts take in the buffer.
    quint32 rowLength(const Row &r) const;
    // Makes a row of the texts, over its old place where it fits, else at the end.
    void writeRow(int row, const QStringView *texts, int count);
    void ensureCapacity(qsizetype characters);

    // The characters. A store that copies rows of another takes that store's buffer as it is
    // (copyRows); while two stores hold it, neither writes over a text in it, both only add.
    struct TextBuffer
    {
        char16_t *data = nullptr;
        qsizetype size = 0;
        qsizetype capacity = 0;
        TextBuffer() = default;
        ~TextBuffer() { FreeLarge(data); }
        TextBuffer(const TextBuffer &) = delete;
        TextBuffer &operator=(const TextBuffer &) = delete;
    };
    bool ownsText() const { return m_buffer.use_count() == 1; }

    // How rewriteRows splits and places its rows, and what one part of it leaves to place at
    // the end of the buffer.
    struct RewritePlan;
    struct RewriteOutcome;
    // The pass of rewriteRows over the rows of one part; with `write` false, it only measures
    // what the part would set aside.
    void rewritePart(int part, bool write, RewritePlan &plan, const std::function<void(int, RowEdit &)> &edit,
                     RewriteOutcome &outcome);
    void releaseUnusedRows();

    std::shared_ptr<TextBuffer> m_buffer;
    qsizetype m_characterLimit = kMaxCharacters;
    qsizetype m_memoryBudget = std::numeric_limits<qsizetype>::max();
    // Characters that this store's rows use; in a buffer of its own, the rest is waste.
    qsizetype m_live = 0;
    Rows m_rows;
    std::vector<WideRow> m_wideRows;
    std::vector<Span> m_wideSpans;
    std::vector<char16_t> m_scratch;
};
