#include "core/index/CsvFieldSplitter.h"

#include "core/text/Scanning.h"

#include <limits>

namespace {

constexpr QChar kQuote = u'"';

} // namespace

const std::vector<QStringView> &CsvFieldSplitter::split(QStringView line)
{
    return split(line, std::numeric_limits<std::size_t>::max());
}

const std::vector<QStringView> &CsvFieldSplitter::split(QStringView line, std::size_t maxFields)
{
    m_fields.clear();
    m_builtCount = 0;
    QStringView rest = line;
    bool fieldFollows = !line.isEmpty();
    // The next delimiter is searched for once per field; a quoted field searches again
    // only when the one found lies inside its quotes.
    qsizetype next = IndexOfChar(rest, m_delimiter);
    while (next >= 0 && m_fields.size() < maxFields) {
        if (rest.startsWith(kQuote)) {
            const qsizetype closing = closingQuote(rest);
            if (closing < 0) {
                // No closing quote: the field runs to the end of the line.
                m_fields.push_back(unquote(rest.mid(1)));
                fieldFollows = false;
                break;
            }
            m_fields.push_back(unquote(rest.mid(1, closing - 1)));
            if (next < closing)
                next = IndexOfChar(rest, m_delimiter, closing + 1);
            if (next < 0) {
                fieldFollows = false;
                break;
            }
        } else {
            m_fields.push_back(rest.left(next));
        }
        rest = rest.mid(next + 1);
        next = IndexOfChar(rest, m_delimiter);
    }
    if (fieldFollows && m_fields.size() < maxFields) {
        if (rest.startsWith(kQuote)) {
            QStringView inner = rest.mid(1);
            if (inner.endsWith(kQuote))
                inner.chop(1);
            m_fields.push_back(unquote(inner));
        } else {
            m_fields.push_back(rest);
        }
    }
    if (ContainsChar(line, u'\v'))
        replaceVerticalTabs();
    return m_fields;
}

// The first quote that ends a run of an odd number of quotes and is followed by another
// character, or else a quote that is the last character of the line; -1 when none.
qsizetype CsvFieldSplitter::closingQuote(QStringView rest)
{
    qsizetype i = 1;
    const qsizetype size = rest.size();
    while (true) {
        const qsizetype start = IndexOfChar(rest, kQuote, i);
        if (start < 0)
            return -1;
        qsizetype end = start;
        while (end < size && rest[end] == kQuote)
            ++end;
        if (end == size)
            return size - 1;
        if ((end - start) % 2 == 1)
            return end - 1;
        i = end;
    }
}

// Reduces each pair of quotes to one.
QStringView CsvFieldSplitter::unquote(QStringView text)
{
    if (!ContainsChar(text, kQuote))
        return text;
    QString &out = buffer();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text[i]);
        if (text[i] == kQuote && i + 1 < text.size() && text[i + 1] == kQuote)
            ++i;
    }
    return out;
}

void CsvFieldSplitter::replaceVerticalTabs()
{
    for (QStringView &field : m_fields) {
        if (!ContainsChar(field, u'\v'))
            continue;
        QString &out = buffer();
        for (QChar c : field) {
            if (c == u'\v')
                out.append(QLatin1String("\r\n"));
            else
                out.append(c);
        }
        field = out;
    }
}

QString &CsvFieldSplitter::buffer()
{
    // Buffers are kept between lines; each one handed out is empty. Views of the ones handed
    // out before stay valid as the vector grows: a QString's characters do not move with it.
    if (m_builtCount == m_built.size())
        m_built.emplace_back();
    QString &out = m_built[m_builtCount++];
    out.resize(0);
    return out;
}
