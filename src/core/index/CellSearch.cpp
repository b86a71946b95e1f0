#include "core/index/CellSearch.h"

#include "core/index/ParallelParts.h"
#include "core/text/Scanning.h"

#include <QtAlgorithms>

#include <algorithm>
#include <atomic>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Fewer rows than this are searched on one thread.
constexpr int kRowsPerPart = 20000;

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

class CellMatcher
{
public:
    explicit CellMatcher(const QString &upperText)
        : m_needle(upperText),
          m_emptyOnly(upperText == QLatin1String("\"\"")),
          m_needleAscii(isAscii(upperText))
    {
        if (!m_needle.isEmpty()) {
            // A cell character matches the needle's first one as itself or, for a letter,
            // as its lower-case form.
            m_first = m_needle.front().unicode();
            m_firstLower = (m_first >= u'A' && m_first <= u'Z') ? char16_t(m_first + (u'a' - u'A')) : m_first;
        }
    }

    bool emptyOnly() const { return m_emptyOnly; }
    bool needleAscii() const { return m_needleAscii; }
    char16_t first() const { return m_first; }
    char16_t firstLower() const { return m_firstLower; }
    qsizetype needleSize() const { return m_needle.size(); }

    bool matches(QStringView cell) const
    {
        if (m_emptyOnly)
            return cell.isEmpty();
        if (m_needle.isEmpty() || cell.isEmpty())
            return false;
        if (!m_needleAscii)
            return !isAscii(cell) && unicodeContains(cell);
        return asciiNeedleIn(cell);
    }

    // Whether the needle's characters after the first follow at `start` of an ASCII text,
    // a to z taken as A to Z.
    bool restMatchesAt(const char16_t *text, qsizetype start) const
    {
        for (qsizetype i = 1; i < m_needle.size(); ++i) {
            if (UpperAtoZ(text[start + i]) != m_needle[i].unicode())
                return false;
        }
        return true;
    }

private:
    // Upper-casing an ASCII text changes only a to z, so an ASCII cell is matched in place
    // without building its upper-case copy. One walk over the cell looks for the needle and
    // for a character beyond ASCII, which sends the whole cell to the full upper-casing (an
    // ASCII match found before one also holds there).
    bool asciiNeedleIn(QStringView cell) const
    {
        const qsizetype size = cell.size();
        const qsizetype lastStart = size - m_needle.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = cell[i].unicode();
            if (c >= 0x80)
                return unicodeContains(cell);
            if ((c == m_first || c == m_firstLower) && i <= lastStart && restMatchesAt(cell.utf16(), i))
                return true;
        }
        return false;
    }

    bool unicodeContains(QStringView cell) const { return cell.toString().toUpper().contains(m_needle); }

    QString m_needle;
    bool m_emptyOnly;
    bool m_needleAscii;
    char16_t m_first = 0;
    char16_t m_firstLower = 0;
};

// Where in a narrow row's text the needle's first character may begin a match, and whether
// the text holds a character beyond ASCII: a filter over eight characters at a time. The
// text may be read up to CellStore::kReadPadding characters past its end.
class RowFilter
{
public:
    explicit RowFilter(const CellMatcher &matcher) : m_first(matcher.first()), m_firstLower(matcher.firstLower()) {}

    // Calls candidate(position) for each position that holds the first character, in order,
    // until it returns true. Returns -1, at the first character beyond ASCII, when the text
    // holds one; else 1 when a call returned true and 0 when none did. All characters before
    // a position handed out are ASCII.
    template<typename Candidate>
    int scan(const char16_t *text, qsizetype length, Candidate &&candidate) const
    {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i highBits = _mm_set1_epi16(short(0xFF80));
        const __m128i first = _mm_set1_epi16(short(m_first));
        const __m128i firstLower = _mm_set1_epi16(short(m_firstLower));
        for (qsizetype base = 0; base < length; base += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + base));
            const unsigned valid = base + 8 <= length ? 0xFFFFu : (1u << (2 * (length - base))) - 1;
            const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), zero)));
            if ((~ascii & valid) != 0)
                return -1;
            const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(units, first), _mm_cmpeq_epi16(units, firstLower));
            // Two mask bits per character.
            unsigned mask = unsigned(_mm_movemask_epi8(hits)) & valid;
            while (mask != 0) {
                const int bit = int(qCountTrailingZeroBits(mask));
                mask &= ~(3u << bit);
                if (candidate(base + bit / 2))
                    return 1;
            }
        }
        return 0;
#else
        for (qsizetype i = 0; i < length; ++i) {
            if (text[i] >= 0x80)
                return -1;
            if ((text[i] == m_first || text[i] == m_firstLower) && candidate(i))
                return 1;
        }
        return 0;
#endif
    }

    bool holdsBeyondAscii(const char16_t *text, qsizetype length) const
    {
        for (qsizetype i = 0; i < length; ++i) {
            if (text[i] >= 0x80)
                return true;
        }
        return false;
    }

private:
    char16_t m_first;
    char16_t m_firstLower;
};

// The first column in [startColumn, columnLimit) of one row whose cell matches; -1 if none.
class RowSearch
{
public:
    RowSearch(const SnpGrid &grid, const CellMatcher &matcher)
        : m_grid(grid), m_store(grid.Store()), m_matcher(matcher), m_filter(matcher)
    {
    }

    int firstMatch(int row, int startColumn, int columnLimit) const
    {
        const CellStore::Row &record = m_store.row(row);
        if (m_matcher.emptyOnly() || m_matcher.needleSize() == 0 || record.isWide())
            return cellByCell(row, startColumn, columnLimit);
        const int fields = record.fieldCount();
        if (fields == 0 || startColumn >= fields)
            return -1;
        const char16_t *text = m_store.text() + record.start;
        const qsizetype length = record.ends[fields - 1];
        if (!m_matcher.needleAscii()) {
            // Only a cell beyond ASCII can hold a needle beyond ASCII.
            return m_filter.holdsBeyondAscii(text, length) ? cellByCell(row, startColumn, columnLimit) : -1;
        }
        const qsizetype needle = m_matcher.needleSize();
        int found = -1;
        int column = 0;
        const int outcome = m_filter.scan(text, length, [&](qsizetype position) {
            while (column < fields && record.ends[column] <= position)
                ++column;
            if (column >= columnLimit)
                return true;
            // The whole needle within the field.
            if (column < startColumn || position + needle > record.ends[column])
                return false;
            if (!m_matcher.restMatchesAt(text, position))
                return false;
            found = column;
            return true;
        });
        if (outcome < 0)
            return cellByCell(row, startColumn, columnLimit);
        return found;
    }

private:
    int cellByCell(int row, int startColumn, int columnLimit) const
    {
        for (int column = startColumn; column < columnLimit; ++column) {
            if (m_matcher.matches(m_grid.CellView(column, row)))
                return column;
        }
        return -1;
    }

    const SnpGrid &m_grid;
    const CellStore &m_store;
    const CellMatcher &m_matcher;
    RowFilter m_filter;
};

quint64 keyOf(int column, int row)
{
    return (quint64(quint32(column)) << 32) | quint32(row);
}

} // namespace

CellRef FindCellContaining(const SnpGrid &grid, const QString &upperText, CellRef from)
{
    const CellMatcher matcher(upperText);
    if (upperText.isEmpty())
        return {};
    const int rowCount = grid.RowCount();
    const int columnCount = grid.ColumnCount();
    const int firstColumn = std::max(from.column, 0);
    const int firstRow = std::max(from.row, 1);
    if (rowCount <= 1 || firstColumn >= columnCount)
        return {};
    // The order is column by column, but the grid keeps its cells row by row, so a search
    // that walked each column in turn would read the whole grid once per column. One walk
    // down the rows keeps the match that comes first in column order instead: once a match
    // lies in some column, later rows can only do better in the columns before it. The rows
    // are split between the cores, which share the best match so far.
    const quint64 none = keyOf(columnCount, std::numeric_limits<qint32>::max());
    std::atomic<quint64> best{none};
    const int dataRows = rowCount - 1;
    const int parts = std::clamp(dataRows / kRowsPerPart, 1, CoreCount());
    const RowSearch search(grid, matcher);
    RunParts(parts, [&](int part, int) {
        const int begin = 1 + int(qint64(dataRows) * part / parts);
        const int end = 1 + int(qint64(dataRows) * (part + 1) / parts);
        for (int row = begin; row < end; ++row) {
            const quint64 bestSoFar = best.load(std::memory_order_relaxed);
            const int bestColumn = int(bestSoFar >> 32);
            const int bestRow = int(bestSoFar & 0xFFFFFFFFu);
            const int columnLimit = std::min(columnCount, bestColumn + (row < bestRow ? 1 : 0));
            // The first column is searched from firstRow down; the columns after it from row 1.
            const int startColumn = row < firstRow ? firstColumn + 1 : firstColumn;
            if (startColumn >= columnLimit) {
                if (row >= firstRow)
                    break;
                continue;
            }
            const int column = search.firstMatch(row, startColumn, columnLimit);
            if (column < 0)
                continue;
            const quint64 found = keyOf(column, row);
            quint64 current = best.load(std::memory_order_relaxed);
            while (found < current && !best.compare_exchange_weak(current, found, std::memory_order_relaxed)) {
            }
        }
    });
    const quint64 result = best.load();
    if (result == none)
        return {};
    return {int(result >> 32), int(result & 0xFFFFFFFFu)};
}

std::vector<int> RowsWithCellContaining(const SnpGrid &grid, const QString &upperText)
{
    const CellMatcher matcher(upperText);
    std::vector<int> rows;
    if (upperText.isEmpty())
        return rows;
    const int columnCount = grid.ColumnCount();
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (matcher.matches(grid.CellView(column, row))) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}
