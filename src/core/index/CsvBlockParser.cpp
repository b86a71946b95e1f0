#include "core/index/CsvBlockParser.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kVerticalTab = u'\v';
// CR, LF and the vertical tab all lie below this; so do the other controls, which are plain
// characters and only cost a closer look.
constexpr char16_t kBelowControls = 0x0E;
// Units copied in one step, at most: a line's text may be written this far past its end.
constexpr qint64 kReadAhead = 16;
// Lines longer than this are measured before the full rules split them.
constexpr qsizetype kLongLine = 1 << 16;

template<typename Unit>
char16_t unitValue(Unit unit)
{
    if constexpr (std::is_same_v<Unit, char>)
        return static_cast<unsigned char>(unit);
    else
        return unit;
}

template<typename Unit>
bool isLineBreak(Unit unit)
{
    return unit == Unit('\r') || unit == Unit('\n');
}

// Where the line that ends at `at` (a line break, or the end) is followed by the next one.
template<typename Unit>
qint64 afterLineBreak(const Unit *units, qint64 count, qint64 at)
{
    if (at >= count)
        return count;
    if (units[at] == Unit('\r') && at + 1 < count && units[at + 1] == Unit('\n'))
        return at + 2;
    return at + 1;
}

#if defined(__SSE2__)
// Copies one register of units to `to` as characters and returns a mask of the units that
// need a closer look (delimiter, quote, control, and for bytes anything beyond ASCII), one
// bit per unit.
unsigned copyBlock(const char *from, char16_t *to, __m128i delimiter, __m128i quote, __m128i belowControls)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(bytes, zero));
    // Signed comparison: bytes from 0x80 on count as negative, so they fall below too.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, delimiter), _mm_cmpeq_epi8(bytes, quote)),
                                         _mm_cmplt_epi8(bytes, belowControls));
    return unsigned(_mm_movemask_epi8(special));
}

unsigned copyBlock(const char16_t *from, char16_t *to, __m128i delimiter, __m128i quote, __m128i belowControls)
{
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), units);
    // Signed comparison: units from 0x8000 on count as negative and are looked at too.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, delimiter), _mm_cmpeq_epi16(units, quote)),
                                         _mm_cmplt_epi16(units, belowControls));
    // One byte, and so one mask bit, per unit.
    return unsigned(_mm_movemask_epi8(_mm_packs_epi16(special, _mm_setzero_si128()))) & 0xFFu;
}

template<typename Unit>
__m128i broadcast(char16_t value)
{
    if constexpr (std::is_same_v<Unit, char>)
        return _mm_set1_epi8(char(value));
    else
        return _mm_set1_epi16(short(value));
}
#endif

} // namespace

template<typename Unit>
CsvBlockParser<Unit>::CsvBlockParser(QChar delimiter)
    : m_delimiter(delimiter.unicode()),
      m_splitter(delimiter),
      m_utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
{
    m_ends.reserve(16);
}

template<typename Unit>
qint64 CsvBlockParser<Unit>::decodeRun(const char *bytes, qint64 length, char16_t *to)
{
    // Runs end at bytes below 0x80, which never lie inside a UTF-8 sequence: decoding each
    // run alone gives the text that decoding the whole file gives, and fails where that fails.
    m_decoded.resize(std::size_t(length) + 4);
    const QChar *end = m_utf8.appendToBuffer(m_decoded.data(), QByteArrayView(bytes, length));
    if (m_utf8.hasError())
        return -1;
    const qint64 written = end - m_decoded.data();
    std::memcpy(to, m_decoded.data(), sizeof(char16_t) * std::size_t(written));
    return written;
}

template<typename Unit>
void CsvBlockParser<Unit>::checkFields(qint64 fields, const RowTarget &target) const
{
    // Each field takes its end, a span, and while the full rules split it, a view.
    constexpr qint64 kBytesPerField = sizeof(quint32) + sizeof(CellStore::Span) + sizeof(QStringView);
    if (fields > target.memoryBudget / 2 / kBytesPerField)
        throw CellStore::BudgetError(target.memoryBudget);
}

template<typename Unit>
void CsvBlockParser<Unit>::placeRow(qint64 lineStart, qint64 length, qint64 origin, ParsedLines &out)
{
    const auto fields = static_cast<int>(m_ends.size());
    out.widestLine = std::max(out.widestLine, fields);
    const auto start = static_cast<quint32>(origin + lineStart);
    if (fields <= CellStore::kNarrowFields && length <= CellStore::kMaxRowLength) {
        CellStore::Row row;
        row.start = start;
        for (int field = 0; field < fields; ++field)
            row.ends[field] = static_cast<quint16>(m_ends[std::size_t(field)]);
        out.rows.push_back(row);
        return;
    }
    CellStore::Row row;
    row.ends[0] = CellStore::kWideRow;
    row.start = static_cast<quint32>(out.wideLists.size());
    out.wideLists.push_back({static_cast<quint32>(out.wideSpans.size()), static_cast<quint32>(fields)});
    qint64 begin = 0;
    for (const qint64 end : m_ends) {
        out.wideSpans.push_back({start + static_cast<quint32>(begin), static_cast<quint32>(end - begin)});
        begin = end;
    }
    out.rows.push_back(row);
}

template<typename Unit>
void CsvBlockParser<Unit>::parse(const Unit *units, qint64 count, qint64 origin, const RowTarget &target, ParsedLines &out)
{
    const bool finishing = target.finish != nullptr;
    // A line's text never holds more characters than the line has units, plus a register's
    // worth written past its end.
    if (finishing && m_row.size() < std::size_t(count) + 2 * kReadAhead)
        m_row.resize(std::size_t(count) + 2 * kReadAhead);
    m_cursor = target.regionStart;
    constexpr qint64 kBlock = std::is_same_v<Unit, char> ? 16 : 8;
#if defined(__SSE2__)
    const __m128i delimiter = broadcast<Unit>(m_delimiter);
    const __m128i quote = broadcast<Unit>(kQuote);
    const __m128i belowControls = broadcast<Unit>(kBelowControls);
#endif
    // Index lines run to some 40 bytes; room for shorter ones, so that the rows grow once.
    out.rows.reserve(out.rows.size() + std::size_t(count / 24) + 16);
    qint64 i = 0;
    while (i < count) {
        const qint64 lineStart = i;
        char16_t *row = finishing ? m_row.data() : target.store + origin + lineStart;
        // Characters written for the row; never more than the units read, so the writes stay
        // within the stretch's own part of the buffer.
        qint64 written = 0;
        bool atFieldStart = true;
        bool byFullRules = false;
        m_ends.clear();
        while (true) {
            char16_t c;
#if defined(__SSE2__)
            if (i + kBlock <= count) {
                const unsigned mask = copyBlock(units + i, row + written, delimiter, quote, belowControls);
                if (mask == 0) {
                    i += kBlock;
                    written += kBlock;
                    atFieldStart = false;
                    continue;
                }
                const int plain = int(qCountTrailingZeroBits(mask));
                i += plain;
                written += plain;
                atFieldStart = atFieldStart && plain == 0;
                c = unitValue(units[i]);
            } else
#endif
            {
                if (i >= count)
                    break;
                c = unitValue(units[i]);
                if (c != m_delimiter && c != kQuote && c >= kBelowControls && (std::is_same_v<Unit, char16_t> || c < 0x80)) {
                    row[written++] = c;
                    ++i;
                    atFieldStart = false;
                    continue;
                }
            }
            if (c == m_delimiter) {
                // The field ends; the next one is copied over the delimiter.
                if ((m_ends.size() & 0xFFFF) == 0xFFFF)
                    checkFields(qint64(m_ends.size()), target);
                m_ends.push_back(quint32(written));
                ++i;
                atFieldStart = true;
            } else if (c == u'\r' || c == u'\n') {
                break;
            } else if ((c == kQuote && atFieldStart) || c == kVerticalTab) {
                byFullRules = true;
                break;
            } else if (std::is_same_v<Unit, char> && c >= 0x80) {
                qint64 runEnd = i;
                while (runEnd < count && unitValue(units[runEnd]) >= 0x80)
                    ++runEnd;
                if constexpr (std::is_same_v<Unit, char>) {
                    const qint64 decoded = decodeRun(units + i, runEnd - i, row + written);
                    if (decoded < 0) {
                        out.invalid = true;
                        return;
                    }
                    written += decoded;
                }
                i = runEnd;
                atFieldStart = false;
            } else {
                row[written++] = c;
                ++i;
                atFieldStart = false;
            }
        }
        if (byFullRules) {
            i = parseWholeLine(units, count, lineStart, origin, target, out);
            if (out.invalid)
                return;
            continue;
        }
        // An empty line has no field; any other ends with its last one.
        if (written > 0 || !m_ends.empty())
            m_ends.push_back(quint32(written));
        if (finishing) {
            m_fields.resize(m_ends.size());
            qint64 begin = 0;
            for (std::size_t field = 0; field < m_ends.size(); ++field) {
                m_fields[field] = QStringView(row + begin, m_ends[field] - begin);
                begin = m_ends[field];
            }
            finishLine(m_fields.data(), int(m_fields.size()), origin + lineStart, target, out);
        } else {
            placeRow(lineStart, written, origin, out);
        }
        i = afterLineBreak(units, count, i);
    }
    if (finishing) {
        out.placedFrom = target.regionStart;
        out.placedTo = m_cursor;
    }
}

template<typename Unit>
qint64 CsvBlockParser<Unit>::parseWholeLine(const Unit *units, qint64 count, qint64 lineStart, qint64 origin,
                                           const RowTarget &target, ParsedLines &out)
{
    qint64 lineEnd = lineStart;
    while (lineEnd < count && !isLineBreak(units[lineEnd]))
        ++lineEnd;
    const qint64 next = afterLineBreak(units, count, lineEnd);

    QStringView line;
    if constexpr (std::is_same_v<Unit, char>) {
        m_line.resize(lineEnd - lineStart);
        auto *to = reinterpret_cast<char16_t *>(m_line.data());
        qint64 written = 0;
        for (qint64 i = lineStart; i < lineEnd;) {
            if (unitValue(units[i]) < 0x80) {
                to[written++] = unitValue(units[i++]);
                continue;
            }
            qint64 runEnd = i;
            while (runEnd < lineEnd && unitValue(units[runEnd]) >= 0x80)
                ++runEnd;
            const qint64 decoded = decodeRun(units + i, runEnd - i, to + written);
            if (decoded < 0) {
                out.invalid = true;
                return count;
            }
            written += decoded;
            i = runEnd;
        }
        line = QStringView(m_line).first(written);
    } else {
        line = QStringView(units + lineStart, lineEnd - lineStart);
    }

    // A long line's fields are counted first, at most one more than its delimiters.
    if (line.size() > kLongLine)
        checkFields(line.count(QChar(m_delimiter)) + 1, target);
    const std::vector<QStringView> &fields = m_splitter.split(line);
    const auto fieldCount = static_cast<int>(fields.size());
    if (target.finish) {
        finishLine(fields.data(), fieldCount, origin + lineStart, target, out);
        return next;
    }
    m_ends.clear();
    m_laidOut.clear();
    for (int field = 0; field < fieldCount; ++field) {
        const QStringView text = fields[std::size_t(field)];
        m_laidOut.insert(m_laidOut.end(), text.utf16(), text.utf16() + text.size());
        m_ends.push_back(quint32(m_laidOut.size()));
    }
    const auto length = qint64(m_laidOut.size());
    if (length <= next - lineStart) {
        std::copy(m_laidOut.begin(), m_laidOut.end(), target.store + origin + lineStart);
        placeRow(lineStart, length, origin, out);
        return next;
    }
    // Longer than the line (vertical tabs turned into CR LF): set aside, with offsets in the
    // text set aside, and placed once every line is in.
    const auto offset = qint64(out.text.size());
    out.text.insert(out.text.end(), m_laidOut.begin(), m_laidOut.end());
    placeRow(0, length, offset, out);
    const CellStore::Row placed = out.rows.back();
    out.rows.pop_back();
    setAside(placed, out);
    return next;
}

template<typename Unit>
void CsvBlockParser<Unit>::finishLine(const QStringView *fields, int count, qint64 lineOffset, const RowTarget &target,
                                      ParsedLines &out)
{
    // The grid is as wide as the widest line loaded, the lines left out included.
    out.widestLine = std::max(out.widestLine, count);
    if (lineOffset < target.keepFrom)
        return;
    m_edit.begin(fields, count);
    (*target.finish)(m_edit);
    if (m_edit.dropped())
        return;
    const qsizetype length = m_edit.narrowLength();
    if (length >= 0 && m_cursor + length <= target.regionEnd) {
        CellStore::Row row = m_edit.layOutNarrow(target.store + m_cursor);
        row.start = static_cast<quint32>(m_cursor);
        m_cursor += length;
        out.rows.push_back(row);
        return;
    }
    const std::size_t offset = out.text.size();
    if (length >= 0) {
        out.text.resize(offset + std::size_t(length));
        CellStore::Row row = m_edit.layOutNarrow(out.text.data() + offset);
        row.start = static_cast<quint32>(offset);
        setAside(row, out);
        return;
    }
    // Wide: its fields one after the other, with a span each.
    CellStore::Row row;
    row.ends[0] = CellStore::kWideRow;
    row.start = static_cast<quint32>(out.wideLists.size());
    const int fieldCount = m_edit.resultCount();
    out.wideLists.push_back({static_cast<quint32>(out.wideSpans.size()), static_cast<quint32>(fieldCount)});
    for (int field = 0; field < fieldCount; ++field) {
        const QStringView text = m_edit.result(field);
        out.wideSpans.push_back({static_cast<quint32>(out.text.size()), static_cast<quint32>(text.size())});
        out.text.insert(out.text.end(), text.utf16(), text.utf16() + text.size());
    }
    setAside(row, out);
}

template<typename Unit>
void CsvBlockParser<Unit>::setAside(CellStore::Row layout, ParsedLines &out)
{
    ParsedLines::SetAside aside;
    aside.row = out.rows.size();
    if (layout.isWide())
        aside.wideList = static_cast<int>(layout.start);
    else
        aside.layout = layout;
    out.rows.push_back(layout.isWide() ? layout : CellStore::Row());
    out.setAside.push_back(aside);
}

template class CsvBlockParser<char>;
template class CsvBlockParser<char16_t>;
