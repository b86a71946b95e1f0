/*
 * Keeps a grid's cells as one buffer of UTF-16 characters plus a record per row: narrow rows hold
 * their field ends, wide rows point at span lists. Every change first passes ensureRoom against
 * the character limit and the memory budget. It then writes a row's new text over its old place
 * when the text fits and the buffer is not shared, and appends it otherwise. m_live tracks the
 * characters rows still use, and compact rebuilds the buffer without the rest. copyRows can adopt
 * another store's buffer outright, and rewriteRows plans parts, optionally measures them, writes
 * them on several threads, then places set-aside rows.
 */
#include "core/index/CellStore.h"

#include "core/index/ParallelParts.h"
#include "core/index/RowEdit.h"

#include <QCoreApplication>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Fewer rows than this are rewritten on one thread: starting others would cost more.
constexpr int kRowsPerPart = 50000;
// Marks "no offset found": as the largest quint32 it is the identity for the std::min scans in
// rewriteRows, and a result still equal to it means no row had text there.
constexpr quint32 kNowhere = std::numeric_limits<quint32>::max();

// Cells hold a handful of characters: a plain loop beats a library call for each.
void copyUnits(char16_t *to, QStringView text)
{
    const char16_t *from = text.utf16();
    const qsizetype size = text.size();
    // Texts over 32 units go through memcpy; shorter ones are copied unit by unit.
    if (size > 32) {
        std::memcpy(to, from, sizeof(char16_t) * std::size_t(size));
        return;
    }
    for (qsizetype i = 0; i < size; ++i)
        to[i] = from[i];
}

} // namespace

// reserveText(0) allocates kReadPadding characters at once, so a new store's data is never null
// and a scan may read past the end of an empty text.
CellStore::CellStore() : m_buffer(std::make_shared<TextBuffer>())
{
    reserveText(0);
}

CellStore::~CellStore() = default;
CellStore::CellStore(CellStore &&other) noexcept = default;
CellStore &CellStore::operator=(CellStore &&other) noexcept = default;

void CellStore::setCharacterLimit(qsizetype characters)
{
    // Clamped to 0 .. kMaxCharacters, so every offset into the buffer fits the 32-bit starts and
    // spans; a negative limit becomes 0 and lets no text in.
    m_characterLimit = std::clamp<qsizetype>(characters, 0, kMaxCharacters);
}

qsizetype CellStore::memoryBytes() const
{
    // Counts the buffer's size, not its capacity, so unused room and padding cost nothing here.
    // While the buffer is shared, its characters count for each store holding it. Wide rows add
    // their records and every span in m_wideSpans, including lists no row points to any more.
    return m_buffer->size * qsizetype(sizeof(char16_t)) + qsizetype(m_rows.size() * sizeof(Row))
        + qsizetype(m_wideRows.size() * sizeof(WideRow) + m_wideSpans.size() * sizeof(Span));
}

void CellStore::ensureRoom(qsizetype characters, qsizetype spans, qsizetype rows) const
{
    // Written as a subtraction so that size plus characters cannot overflow: with a limit of 100
    // and 90 characters held, 11 more throws and 10 passes. Being const and called before any
    // change, a throw leaves the store as it was.
    if (characters > m_characterLimit - m_buffer->size)
        throw GridFullError(QCoreApplication::translate("CellStore", "The index would hold more than %1 characters")
                                .arg(m_characterLimit));
    const qsizetype bytes = characters * qsizetype(sizeof(char16_t)) + spans * qsizetype(sizeof(Span))
        + rows * qsizetype(sizeof(Row));
    // The same shape for bytes: each character costs 2, each span or wide record 8, each row
    // record sizeof(Row).
    if (bytes > m_memoryBudget - memoryBytes())
        throw BudgetError(m_memoryBudget);
}

GridFullError CellStore::BudgetError(qsizetype budget)
{
    // The budget shows in whole mebibytes, rounded down: 3,000,000 bytes reads as 2 MB.
    return GridFullError(
        QCoreApplication::translate("CellStore", "The index would need more than %1 MB of memory").arg(budget >> 20));
}

void CellStore::releaseUnusedRows()
{
    // A pass may drop nearly every row, as for a file of empty lines; the memory that held
    // them goes back rather than staying with the store.
    if (m_rows.capacity() / 2 > m_rows.size())
        m_rows.shrink_to_fit();
}

int CellStore::fieldCount(int row) const
{
    const Row &r = m_rows[row];
    // A wide record's start indexes m_wideRows, whose count is the field count; a narrow record
    // counts its own ends.
    return r.isWide() ? static_cast<int>(m_wideRows[r.start].count) : r.fieldCount();
}

quint32 CellStore::rowLength(const Row &r) const
{
    if (!r.isWide())
        return r.length();
    const WideRow &wide = m_wideRows[r.start];
    // A wide row's length is the sum of its spans, so a row of only empty fields has length 0,
    // like an empty narrow row.
    quint32 length = 0;
    for (quint32 i = 0; i < wide.count; ++i)
        length += m_wideSpans[wide.firstSpan + i].length;
    return length;
}

void CellStore::reserveText(qsizetype characters)
{
    // Never shrinks: a request within capacity returns at once. The allocation always holds
    // kReadPadding characters past capacity, and reallocation keeps the text. Since the TextBuffer
    // object itself is shared, a store holding the same buffer sees the moved data too.
    if (m_buffer->data && characters <= m_buffer->capacity)
        return;
    Q_ASSERT(characters <= qsizetype(std::numeric_limits<quint32>::max()));
    const std::size_t bytes = sizeof(char16_t) * std::size_t(characters + kReadPadding);
    m_buffer->data = static_cast<char16_t *>(m_buffer->data ? ReallocateLarge(m_buffer->data, bytes) : AllocateLarge(bytes));
    m_buffer->capacity = characters;
}

void CellStore::ensureCapacity(qsizetype characters)
{
    // Grows by half plus 64 characters at least, so repeated appends reallocate rarely: a capacity
    // of 1000 asked for 1001 grows to 1564.
    if (characters > m_buffer->capacity)
        reserveText(std::max(characters, m_buffer->capacity + m_buffer->capacity / 2 + 64));
}

qsizetype CellStore::appendText(const char16_t *characters, qsizetype count)
{
    const qsizetype offset = m_buffer->size;
    if (count <= 0)
        return offset;
    // Checked before anything moves; a count of zero or less returns the current end without the
    // check.
    ensureRoom(count);
    // The characters may lie in this buffer, which growing may move.
    const bool inside = characters >= m_buffer->data && characters < m_buffer->data + m_buffer->size;
    // The position is kept as an index because ensureCapacity may reallocate; the copy then reads
    // from the text's new place.
    const qsizetype from = inside ? characters - m_buffer->data : 0;
    ensureCapacity(m_buffer->size + count);
    std::memcpy(m_buffer->data + offset, inside ? m_buffer->data + from : characters, sizeof(char16_t) * std::size_t(count));
    m_buffer->size += count;
    return offset;
}

// The record's start indexes the new WideRow, and its ends keep kNoField after the kWideRow mark.
// The spans are copied to the end of m_wideSpans; a list that no row points to stays there until
// clearFields or compact.
CellStore::Row CellStore::addWideRow(const Span *spans, int count)
{
    Row row;
    row.ends[0] = kWideRow;
    row.start = static_cast<quint32>(m_wideRows.size());
    m_wideRows.push_back({static_cast<quint32>(m_wideSpans.size()), static_cast<quint32>(count)});
    m_wideSpans.insert(m_wideSpans.end(), spans, spans + count);
    return row;
}

void CellStore::recountLiveText()
{
    // Sets m_live from scratch by summing every row's length; characters a bulk fill wrote but no
    // row points to are left out and so count as waste.
    qsizetype live = 0;
    for (const Row &row : m_rows)
        live += rowLength(row);
    m_live = live;
}

void CellStore::releaseTextTail()
{
    // Does nothing for a missing or shared buffer. Otherwise everything from the text's end up to
    // capacity plus padding goes to ReleasePages.
    if (!m_buffer->data || !ownsText())
        return;
    const qsizetype unused = m_buffer->capacity + kReadPadding - m_buffer->size;
    ReleasePages(m_buffer->data + m_buffer->size, sizeof(char16_t) * std::size_t(unused));
}

qsizetype CellStore::narrowLength(const QStringView *texts, int count)
{
    // Narrow needs at most six fields and a total of at most kMaxRowLength, which keeps every end
    // below the kWideRow and kNoField marks. Six fields of 11,000 characters make 66,000 and give
    // -1, so such a row is wide.
    if (count > kNarrowFields)
        return -1;
    qsizetype length = 0;
    for (int i = 0; i < count; ++i)
        length += texts[i].size();
    return length <= kMaxRowLength ? length : -1;
}

CellStore::Row CellStore::layOutNarrow(const QStringView *texts, int count, char16_t *to)
{
    // Each end is a running total: fields "ab", "" and "cde" give ends 2, 2 and 5, the rest stay
    // kNoField, and the row's length is 5. start stays 0 for the caller to set.
    Row row;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        copyUnits(to + at, texts[i]);
        at += texts[i].size();
        row.ends[i] = static_cast<quint16>(at);
    }
    return row;
}

void CellStore::writeRow(int row, const QStringView *texts, int count)
{
    // Trailing empty fields are dropped, so a row of nothing but empty fields keeps no field at
    // all and its record equals Row().
    while (count > 0 && texts[count - 1].isEmpty())
        --count;
    // Read before any change, for the m_live update and the in-place choice.
    const quint32 oldLength = rowLength(m_rows[row]);
    const bool wasNarrow = !m_rows[row].isWide();
    qsizetype total = 0;
    for (int i = 0; i < count; ++i)
        total += texts[i].size();
    const qsizetype length = total;

    // The texts may lie in this buffer: they are gathered first, then placed.
    const bool narrow = narrowLength(texts, count) >= 0;
    // Writes over the old place only when old and new are both narrow, the new text is no longer,
    // and no other store reads this buffer; the old text's tail then becomes waste. For example,
    // 10 characters replaced by 7 keep their start, and m_live drops by 3.
    const bool inPlace = narrow && wasNarrow && oldLength >= length && ownsText();
    // A narrow row needs no characters in place and its length otherwise; a wide one also needs
    // its spans plus one for its record.
    if (narrow)
        ensureRoom(inPlace ? 0 : length);
    else
        ensureRoom(length, count + 1);
    // Gathered into m_scratch first because the texts may point into the buffer: an append could
    // move it, and an in-place copy could overwrite a field still to be read.
    m_scratch.resize(std::size_t(length));
    if (narrow) {
        Row fresh = layOutNarrow(texts, count, m_scratch.data());
        // An empty row keeps start 0 and writes nothing.
        if (length > 0) {
            if (inPlace) {
                fresh.start = m_rows[row].start;
                std::memcpy(m_buffer->data + fresh.start, m_scratch.data(), sizeof(char16_t) * std::size_t(length));
            } else {
                fresh.start = static_cast<quint32>(appendText(m_scratch.data(), length));
            }
        }
        m_live += length - qsizetype(oldLength);
        m_rows[row] = fresh;
        return;
    }
    // For a wide row, offsets are first relative to scratch, then shifted by where the append
    // placed them. If the row was wide before, its old span list stays behind unused.
    std::vector<Span> spans(static_cast<std::size_t>(count));
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        copyUnits(m_scratch.data() + at, texts[i]);
        spans[std::size_t(i)] = {static_cast<quint32>(at), static_cast<quint32>(texts[i].size())};
        at += texts[i].size();
    }
    const auto offset = static_cast<quint32>(appendText(m_scratch.data(), at));
    for (Span &span : spans)
        span.offset += offset;
    m_live += at - qsizetype(oldLength);
    m_rows[row] = addWideRow(spans.data(), count);
}

void CellStore::setField(int column, int row, QStringView text)
{
    Row &r = m_rows[row];
    if (r.isWide()) {
        // A wide row may hold a great many fields: only the one span changes.
        WideRow &wide = m_wideRows[r.start];
        // A column at or past the count widens the row to column + 1 fields.
        const bool widens = static_cast<quint32>(column) >= wide.count;
        const qsizetype oldLength = widens ? 0 : m_wideSpans[wide.firstSpan + column].length;
        // No characters are needed when the text fits the old span of an unshared buffer; widening
        // needs column + 1 spans for the moved list.
        ensureRoom(text.size() <= oldLength && ownsText() ? 0 : text.size(), widens ? column + 1 : 0);
        if (widens) {
            // The row's span list moves to the end of the list, where it can grow.
            const auto first = static_cast<quint32>(m_wideSpans.size());
            // The iterators are taken after the resize, so a reallocation does no harm. The new
            // tail spans are zero, that is empty fields: a 4-field row set at column 9 gets 10
            // spans, 4 copied and 6 empty.
            m_wideSpans.resize(m_wideSpans.size() + std::size_t(column) + 1);
            std::copy_n(m_wideSpans.begin() + wide.firstSpan, wide.count, m_wideSpans.begin() + first);
            wide.firstSpan = first;
            wide.count = static_cast<quint32>(column) + 1;
        }
        Span &span = m_wideSpans[wide.firstSpan + column];
        const auto length = static_cast<quint32>(text.size());
        m_live += qsizetype(length) - qsizetype(span.length);
        // Both ways cope with a text that lies in this buffer.
        if (length <= span.length && ownsText()) {
            if (length > 0)
                std::memmove(m_buffer->data + span.offset, text.utf16(), sizeof(char16_t) * length);
        } else {
            span.offset = static_cast<quint32>(appendText(text.utf16(), length));
        }
        span.length = length;
        return;
    }
    // A narrow row is rebuilt whole through writeRow. count is the larger of its fields and column
    // + 1, so setting column 6 of a six-field row gives 7 texts, and the row turns wide.
    const int count = std::max(r.fieldCount(), column + 1);
    // Inline room for seven views covers every narrow row plus one new column; more goes to the
    // heap.
    QVarLengthArray<QStringView, kNarrowFields + 1> texts(count);
    for (int i = 0; i < count; ++i)
        texts[i] = i == column ? text : field(i, row);
    writeRow(row, texts.data(), count);
}

void CellStore::setFields(int row, const QStringView *texts, int count)
{
    // Fields past count keep their old views; writeRow copies all of them before changing
    // anything.
    const int total = std::max(fieldCount(row), count);
    std::vector<QStringView> all(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i)
        all[std::size_t(i)] = i < count ? texts[i] : field(i, row);
    writeRow(row, all.data(), total);
}

void CellStore::copyFields(const CellStore &source, int sourceRow, int row, int columnCount)
{
    const Row &from = source.m_rows[sourceRow];
    const Row &to = m_rows[row];
    // The fast path needs two distinct stores and two narrow rows, neither with fields past
    // columnCount. The record's ends then carry over unchanged, and no destination field needs
    // keeping.
    if (&source != this && !from.isWide() && !to.isWide() && from.fieldCount() <= columnCount
        && to.fieldCount() <= columnCount) {
        // The row's text goes over whole, its field ends with it.
        const quint32 length = from.length();
        const quint32 oldLength = to.length();
        // An empty source row gives Row(), with no fields, rather than a copy of the source's
        // record.
        Row fresh = length == 0 ? Row() : from;
        ensureRoom(oldLength >= length && ownsText() ? 0 : length);
        if (length > 0) {
            if (oldLength >= length && ownsText()) {
                fresh.start = to.start;
            } else {
                // Grows the buffer directly, its room already checked. The source pointer is read
                // only after this, so it stays valid even when the source shares this buffer.
                ensureCapacity(m_buffer->size + length);
                fresh.start = static_cast<quint32>(m_buffer->size);
                m_buffer->size += length;
            }
            std::memcpy(m_buffer->data + fresh.start, source.m_buffer->data + from.start, sizeof(char16_t) * length);
        }
        m_live += qsizetype(length) - qsizetype(oldLength);
        m_rows[row] = fresh;
        return;
    }
    // Otherwise the copy goes field by field: columns below columnCount take the source's text, or
    // empty past its last field, and the rest keep their own. An eight-field wide source,
    // columnCount 3 and a six-field destination give fields 0..2 from the source and 3..5 kept.
    const int sourceCount = std::min(source.fieldCount(sourceRow), columnCount);
    const int total = std::max(fieldCount(row), columnCount);
    std::vector<QStringView> texts(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i)
        texts[std::size_t(i)] = i < columnCount ? (i < sourceCount ? source.field(i, sourceRow) : QStringView()) : field(i, row);
    writeRow(row, texts.data(), total);
}

void CellStore::prefetchRow(int row) const
{
#if defined(__GNUC__)
    // Only with a GCC-style compiler; elsewhere a no-op.
    __builtin_prefetch(&m_rows[std::size_t(row)]);
#else
    Q_UNUSED(row);
#endif
}

void CellStore::copyRows(const CellStore &source, const int *sourceRows, qsizetype count, int first, int columnCount)
{
    // Whole rows into a store whose rows use no text: the store takes the source's buffer as
    // its own too, and only the records are copied. The rows are read in the order given,
    // which may be anywhere in the source: each is fetched some rows ahead of its turn.
    constexpr qsizetype kAhead = 16;
    // Sharing needs another store and no live text here; the store's own buffer is held in `own`
    // so that it can come back.
    if (&source != this && m_live == 0) {
        std::shared_ptr<TextBuffer> own = std::move(m_buffer);
        m_buffer = source.m_buffer;
        qsizetype live = 0;
        qsizetype i = 0;
        for (; i < count; ++i) {
            // Each row's record is fetched 16 rows ahead of its turn.
            if (i + kAhead < count)
                source.prefetchRow(sourceRows[i + kAhead]);
            const Row &from = source.m_rows[std::size_t(sourceRows[i])];
            // A source row with more fields than columnCount cannot be copied as a whole record,
            // so the sharing stops there.
            if (source.fieldCount(sourceRows[i]) > columnCount)
                break;
            if (from.isWide()) {
                const WideRow &wide = source.m_wideRows[from.start];
                // memoryBytes now counts the shared buffer's characters, so each wide row is
                // checked against the budget as it is added. Its spans stay valid because they
                // point into that same buffer.
                if (qsizetype(wide.count + 1) * qsizetype(sizeof(Span)) > m_memoryBudget - memoryBytes())
                    break;
                m_rows[std::size_t(first + i)] = addWideRow(source.m_wideSpans.data() + wide.firstSpan, int(wide.count));
            } else {
                m_rows[std::size_t(first + i)] = from;
            }
            live += source.rowLength(from);
        }
        // On success, the former buffer is let go with `own` unless another store holds it.
        if (i == count) {
            m_live = live;
            return;
        }
        // A row with fields past those copied, or wide rows past the budget: back to the
        // store's own buffer, row by row.
        std::fill(m_rows.begin() + first, m_rows.begin() + first + i, Row());
        // The records written so far point into the source's buffer, so they are emptied before
        // the own buffer comes back; the path below then copies all count rows.
        m_buffer = std::move(own);
    }
    // Room for every row's text, so that a copy that fails leaves every row as it was.
    qsizetype characters = 0;
    qsizetype spans = 0;
    // Every row counts a span list of its field count plus one, narrow or wide. The room is
    // checked once, so a throw comes before any row is copied.
    for (qsizetype i = 0; i < count; ++i) {
        characters += source.rowLength(source.m_rows[std::size_t(sourceRows[i])]);
        spans += source.fieldCount(sourceRows[i]) + 1;
    }
    ensureRoom(characters, spans);
    for (qsizetype i = 0; i < count; ++i)
        copyFields(source, sourceRows[i], first + int(i), columnCount);
}

void CellStore::resizeRows(int count)
{
    // Negative counts become 0, and only added rows need room. Removed rows' text leaves m_live,
    // and the loop stops once m_live reaches 0.
    count = std::max(count, 0);
    ensureRoom(0, 0, std::max<qsizetype>(count - rowCount(), 0));
    for (std::size_t r = std::size_t(count); r < m_rows.size() && m_live > 0; ++r)
        m_live -= rowLength(m_rows[r]);
    m_rows.resize(std::size_t(count));
}

void CellStore::eraseRow(int row)
{
    // The text stays in the buffer as waste; later rows move down one index.
    m_live -= rowLength(m_rows[row]);
    m_rows.erase(m_rows.begin() + row);
}

void CellStore::eraseRowsWhere(int first, const std::function<bool(int row)> &doomed)
{
    // first is clamped to 0 .. size. doomed sees each row's old index, because a row is read
    // before a kept row could overwrite it (kept never passes r). Rows 0..4 with first 1 and row 2
    // doomed leave 0, 1, 3 and 4, with old row 3 now at index 2.
    std::size_t kept = std::min(std::size_t(std::max(first, 0)), m_rows.size());
    for (std::size_t r = kept; r < m_rows.size(); ++r) {
        if (doomed(static_cast<int>(r)))
            m_live -= rowLength(m_rows[r]);
        else
            m_rows[kept++] = m_rows[r];
    }
    m_rows.resize(kept);
    releaseUnusedRows();
}

void CellStore::reorderRows(int first, const std::vector<quint32> &order)
{
    // Rows before first keep their places, and the result has first + order.size() rows: first 2
    // and order {1, 0} give rows 0, 1, old 3, old 2. m_live is left as it was.
    Rows sorted;
    sorted.reserve(m_rows.size());
    sorted.insert(sorted.end(), m_rows.begin(), m_rows.begin() + first);
    for (quint32 position : order)
        sorted.push_back(m_rows[first + position]);
    m_rows = std::move(sorted);
}

void CellStore::clearFields()
{
    // The row count is kept and every row becomes empty. An unshared buffer restarts at size 0
    // with its capacity; a shared one is left to the other store and replaced by a fresh buffer.
    std::fill(m_rows.begin(), m_rows.end(), Row());
    m_wideRows.clear();
    m_wideSpans.clear();
    if (ownsText()) {
        m_buffer->size = 0;
    } else {
        m_buffer = std::make_shared<TextBuffer>();
        reserveText(0);
    }
    m_live = 0;
}

void CellStore::compact()
{
    // A fresh store receives every row's text in row order, with an eighth more room than m_live
    // (800 live characters reserve 900). Wide rows get new span lists, so lists no row uses are
    // dropped.
    CellStore compacted;
    compacted.reserveText(m_live + m_live / 8);
    compacted.m_rows = std::move(m_rows);
    for (Row &row : compacted.m_rows) {
        if (row.isWide()) {
            const WideRow wide = m_wideRows[row.start];
            std::vector<Span> spans(wide.count);
            for (quint32 i = 0; i < wide.count; ++i) {
                const Span &old = m_wideSpans[wide.firstSpan + i];
                spans[i] = {static_cast<quint32>(compacted.appendText(m_buffer->data + old.offset, old.length)), old.length};
            }
            row = compacted.addWideRow(spans.data(), static_cast<int>(wide.count));
        } else if (const quint32 length = row.length(); length > 0) {
            row.start = static_cast<quint32>(compacted.appendText(m_buffer->data + row.start, length));
        }
    }
    // Every appended character belongs to a row, so live equals size and wasted() is 0.
    compacted.m_live = compacted.m_buffer->size;
    *this = std::move(compacted);
}

// A row whose new text did not fit where the pass was writing: kept aside, and placed at the
// end of the buffer once every part has finished.
struct SetAside
{
    // The row's index in the store, taken before dropped rows are removed.
    int row = 0;
    CellStore::Row layout; // a narrow row, its start an offset in the part's own text
    // A wide row: its spans, offsets in the part's own text.
    int firstSpan = -1;
    // The wide row's span count; a firstSpan of -1 marks a narrow row, whose layout is used
    // instead.
    int spanCount = 0;
};

struct CellStore::RewriteOutcome
{
    // The set-aside rows' characters, appended to the buffer in one piece after every part ends.
    std::vector<char16_t> text;
    std::vector<SetAside> rows;
    std::vector<Span> spans;
    // Characters that the part's rows use.
    qsizetype live = 0;
    // What the part sets aside, counted while measuring.
    qsizetype setAsideCharacters = 0;
    // Counts a list of result count plus one for every wide result, since those are always set
    // aside.
    qsizetype setAsideSpans = 0;
};

struct CellStore::RewritePlan
{
    // Rows before it are left alone; barrier and dropped are indexed from it.
    int first = 0;
    // Rows lie in row order in the buffer, so each part writes over its own stretch.
    bool ordered = true;
    // Holds parts + 1 entries: part p handles rows partFirst[p] up to partFirst[p + 1] - 1.
    std::vector<int> partFirst;
    // Where each part begins writing; the part before it may write up to there.
    std::vector<quint32> partStart;
    // Otherwise, below which offset a text may be written while row r is placed.
    LargeVector<quint32> barrier;
    // One flag per row from first, set by the write pass for the rows the edit drops.
    LargeVector<char> dropped;
};

void CellStore::rewritePart(int part, bool write, RewritePlan &plan,
                            const std::function<void(int, RowEdit &)> &edit, RewriteOutcome &outcome)
{
    const int begin = plan.partFirst[std::size_t(part)];
    const int end = plan.partFirst[std::size_t(part) + 1];
    // cursor is where the next new text goes. It starts at the part's first old text and only
    // rises, so it never passes a text still to be read.
    quint32 cursor = plan.partStart[std::size_t(part)];
    // Ordered rows: the next row with text, found as the walk goes.
    int nextWithText = begin;
    RowEdit rowEdit;
    std::vector<QStringView> fields;
    // As long as any narrow row's text can be.
    std::vector<char16_t> laidOut(write ? kMaxRowLength : 0);
    for (int r = begin; r < end; ++r) {
        fields.resize(std::size_t(fieldCount(r)));
        for (std::size_t c = 0; c < fields.size(); ++c)
            fields[c] = field(int(c), r);
        rowEdit.begin(fields.data(), int(fields.size()));
        edit(r, rowEdit);
        if (rowEdit.dropped()) {
            // The measure pass leaves dropped unset, and a dropped row adds nothing to live.
            if (write)
                plan.dropped[std::size_t(r - plan.first)] = 1;
            continue;
        }

        quint32 limit;
        // The limit is where the next unread text begins. In order, that is the next row in this
        // part with text, or else the next part's start; otherwise barrier holds the lowest text
        // of the rows after r and of the protected rows.
        if (plan.ordered) {
            nextWithText = std::max(nextWithText, r + 1);
            while (nextWithText < end && m_rows[std::size_t(nextWithText)].length() == 0)
                ++nextWithText;
            limit = nextWithText < end ? m_rows[std::size_t(nextWithText)].start : plan.partStart[std::size_t(part) + 1];
        } else {
            limit = plan.barrier[std::size_t(r - plan.first) + 1];
        }

        const qsizetype length = rowEdit.narrowLength();
        if (length >= 0) {
            outcome.live += length;
            // An empty row always fits. Take old texts at 100 and 110 of 10 characters each, with
            // limit 120 after them. A first row grown to 12 would overrun 110 and is set aside;
            // the second, still 10, then goes to 100..110.
            const bool fits = length == 0 || qsizetype(cursor) + length <= qsizetype(limit);
            // The measure pass advances the cursor as the write pass will, so its set-aside count
            // matches when edit gives the same texts again.
            if (!write) {
                if (fits)
                    cursor += quint32(length);
                else
                    outcome.setAsideCharacters += length;
                continue;
            }
            Row fresh = rowEdit.layOutNarrow(laidOut.data());
            if (length == 0) {
                m_rows[std::size_t(r)] = fresh;
            } else if (fits) {
                std::memcpy(m_buffer->data + cursor, laidOut.data(), sizeof(char16_t) * std::size_t(length));
                fresh.start = cursor;
                cursor += quint32(length);
                m_rows[std::size_t(r)] = fresh;
            } else {
                // Its start is an offset into the part's text, shifted once that text is appended.
                fresh.start = quint32(outcome.text.size());
                outcome.rows.push_back({r, fresh, -1, 0});
                outcome.text.insert(outcome.text.end(), laidOut.begin(), laidOut.begin() + length);
            }
            continue;
        }
        // A result that cannot be narrow is always set aside as a wide row.
        const int total = rowEdit.resultCount();
        outcome.setAsideSpans += total + 1;
        for (int c = 0; c < total; ++c) {
            const QStringView text = rowEdit.result(c);
            outcome.live += text.size();
            outcome.setAsideCharacters += text.size();
            if (!write)
                continue;
            outcome.spans.push_back({quint32(outcome.text.size()), quint32(text.size())});
            outcome.text.insert(outcome.text.end(), text.utf16(), text.utf16() + text.size());
        }
        if (write)
            outcome.rows.push_back({r, Row(), int(outcome.spans.size()) - total, total});
    }
}

void CellStore::rewriteRows(int first, const std::function<void(int row, RowEdit &edit)> &edit, qsizetype maxGrowth)
{
    const int count = rowCount();
    if (first >= count)
        return;
    // Texts are only written over in a buffer of this store's own.
    if (!ownsText()) {
        // compact gives the store a buffer of its own. Its room, m_live more characters, is
        // checked first, so a throw leaves the store as it was.
        ensureRoom(m_live);
        compact();
    }

    // Texts are written over old ones, from the lowest place a visited row had, as long as
    // they stay below every text still to be read: the rows not visited yet, and the rows
    // before `first`, which the pass leaves alone. When the visited rows lie in row order and
    // nothing else lies between them, the rows can be split into parts that each write over
    // their own stretch of the buffer, at the same time.
    RewritePlan plan;
    plan.first = first;
    quint32 low = kNowhere;
    {
        quint32 end = 0;
        // The rows stay ordered while visited texts are narrow and each starts at or past the
        // previous end. Starts 0 and 5, the second ending at 9, then 3 break it. low becomes the
        // first start and end the last row's end.
        for (int r = first; r < count && plan.ordered; ++r) {
            const Row &row = m_rows[std::size_t(r)];
            const quint32 length = rowLength(row);
            if (length == 0)
                continue;
            if (row.isWide() || (low != kNowhere && row.start < end)) {
                plan.ordered = false;
                break;
            }
            if (low == kNowhere)
                low = row.start;
            end = row.start + length;
        }
        for (int r = 0; r < first && plan.ordered; ++r) {
            const Row &row = m_rows[std::size_t(r)];
            // A row before first with any wide text, or with narrow text overlapping [low, end),
            // also breaks the order, since the parts would write over it.
            if (rowLength(row) > 0 && (row.isWide() || (row.start < end && row.start + row.length() > low)))
                plan.ordered = false;
        }
    }

    // Texts from here on are never written over. The bound starts at the buffer's end and drops to
    // the lowest text, at or above low, of the rows before first.
    quint32 protectedStart = quint32(std::min<qsizetype>(m_buffer->size, kNowhere));
    // The lowest offset at or above `from` among a row's texts, or kNowhere when there is none.
    const auto regionStartFrom = [this](const Row &row, quint32 from) {
        quint32 start = kNowhere;
        if (row.isWide()) {
            const WideRow &wide = m_wideRows[row.start];
            for (quint32 i = 0; i < wide.count; ++i) {
                const Span &span = m_wideSpans[wide.firstSpan + i];
                if (span.length > 0 && span.offset >= from)
                    start = std::min(start, span.offset);
            }
        } else if (row.length() > 0 && row.start >= from) {
            start = row.start;
        }
        return start;
    };
    if (!plan.ordered) {
        low = kNowhere;
        for (int r = first; r < count; ++r) {
            const Row &row = m_rows[std::size_t(r)];
            if (rowLength(row) > 0)
                low = std::min(low, regionStartFrom(row, 0));
        }
    }
    // When no visited row has text, writing starts at the buffer's end.
    if (low == kNowhere)
        low = quint32(std::min<qsizetype>(m_buffer->size, kNowhere));
    for (int r = 0; r < first; ++r)
        protectedStart = std::min(protectedStart, regionStartFrom(m_rows[std::size_t(r)], low));
    if (!plan.ordered) {
        // barrier[i] is the lowest text of rows first + i onward, or protectedStart, built
        // backwards: texts at 50, 10 and 30 with protectedStart 80 give 10, 10, 30, 80.
        plan.barrier.resize(std::size_t(count - first) + 1);
        plan.barrier.back() = protectedStart;
        for (int r = count - 1; r >= first; --r)
            plan.barrier[std::size_t(r - first)] = std::min(plan.barrier[std::size_t(r - first) + 1],
                                                            regionStartFrom(m_rows[std::size_t(r)], low));
    }

    const int rows = count - first;
    // Several parts only for ordered rows, one per 50,000 rows up to the core count: 230,000 rows
    // on 8 cores make 4 parts. qint64 keeps rows * p from overflowing.
    const int parts = plan.ordered ? std::clamp(rows / kRowsPerPart, 1, CoreCount()) : 1;
    plan.partFirst.resize(std::size_t(parts) + 1);
    for (int p = 0; p <= parts; ++p)
        plan.partFirst[std::size_t(p)] = first + int(qint64(rows) * p / parts);
    plan.partStart.assign(std::size_t(parts) + 1, protectedStart);
    // Each part starts at its first row with text, else at the next part's start; the last entry
    // stays protectedStart. The single unordered part starts at low.
    for (int p = parts - 1; p >= 0; --p) {
        plan.partStart[std::size_t(p)] = plan.partStart[std::size_t(p) + 1];
        for (int r = plan.partFirst[std::size_t(p)]; r < plan.partFirst[std::size_t(p) + 1]; ++r) {
            const Row &row = m_rows[std::size_t(r)];
            if (row.length() > 0) {
                plan.partStart[std::size_t(p)] = row.start;
                break;
            }
        }
    }
    if (!plan.ordered)
        plan.partStart[0] = low;

    // Before anything changes: room for what the parts will set aside. Unless the store could
    // take every row grown by maxGrowth, a first pass measures it.
    const qsizetype worstCharacters = maxGrowth < 0 ? -1 : m_live + qsizetype(rows) * maxGrowth;
    const bool surelyFits = worstCharacters >= 0 && worstCharacters <= m_characterLimit - m_buffer->size
        && 2 * worstCharacters + qsizetype(rows) * (kNarrowFields + 1) * qsizetype(sizeof(Span))
            <= m_memoryBudget - memoryBytes();
    if (!surelyFits) {
        std::vector<RewriteOutcome> measured(static_cast<std::size_t>(parts));
        // The measure pass changes nothing, so a throw from ensureRoom still leaves the store as
        // it was.
        RunParts(parts, [&](int part, int) { rewritePart(part, false, plan, edit, measured[std::size_t(part)]); });
        qsizetype characters = 0;
        qsizetype spans = 0;
        for (const RewriteOutcome &outcome : measured) {
            characters += outcome.setAsideCharacters;
            spans += outcome.setAsideSpans;
        }
        ensureRoom(characters, spans);
    }

    plan.dropped.assign(std::size_t(rows), 0);
    std::vector<RewriteOutcome> outcomes(static_cast<std::size_t>(parts));
    RunParts(parts, [&](int part, int) { rewritePart(part, true, plan, edit, outcomes[std::size_t(part)]); });

    // Set-aside text is appended only after every part has finished, because an append may
    // reallocate the buffer the parts read and write. Parts are placed in order, their offsets
    // shifted by where their text landed.
    for (RewriteOutcome &outcome : outcomes) {
        const auto offset = static_cast<quint32>(appendText(outcome.text.data(), qsizetype(outcome.text.size())));
        for (SetAside &aside : outcome.rows) {
            if (aside.firstSpan < 0) {
                aside.layout.start += offset;
                m_rows[std::size_t(aside.row)] = aside.layout;
                continue;
            }
            Span *spans = outcome.spans.data() + aside.firstSpan;
            for (int i = 0; i < aside.spanCount; ++i)
                spans[i].offset += offset;
            m_rows[std::size_t(aside.row)] = addWideRow(spans, aside.spanCount);
        }
    }
    // Dropped rows are removed with the rest keeping their order; rows before first stay.
    std::size_t kept = std::size_t(first);
    for (std::size_t r = std::size_t(first); r < m_rows.size(); ++r) {
        if (!plan.dropped[r - std::size_t(first)])
            m_rows[kept++] = m_rows[r];
    }
    m_rows.resize(kept);
    releaseUnusedRows();
    // m_live is rebuilt from the untouched rows and each part's live count, which covers only the
    // kept rows.
    m_live = 0;
    for (int r = 0; r < first; ++r)
        m_live += rowLength(m_rows[std::size_t(r)]);
    for (const RewriteOutcome &outcome : outcomes)
        m_live += outcome.live;
}
