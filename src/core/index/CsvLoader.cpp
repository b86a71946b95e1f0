#include "index/CsvLoader.h"

#include "KelvError.h"
#include "index/SnpGrid.h"
#include "text/TextDecoding.h"

#include <QFile>

#include <array>
#include <vector>

namespace {

// A larger file is refused rather than read: cell offsets are 32-bit and no real index
// comes near this size.
constexpr qint64 kMaxFileBytes = qint64(1) << 30;
constexpr int kRowBlock = 1000;
constexpr QChar kQuote = u'"';

QByteArray readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw KelvError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    // Read with a cap, so that a device that never ends cannot exhaust memory.
    QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw KelvError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    if (bytes.size() > kMaxFileBytes)
        throw KelvError(QStringLiteral("Cannot open file \"%1\". The file is larger than 1 GiB").arg(fileName));
    return bytes;
}

// Walks the text line by line; a line ends at CR LF, a lone CR or a lone LF, and a break at
// the very end of the text does not start another line.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool next(QStringView &line)
    {
        if (m_pos >= m_text.size())
            return false;
        const QChar *data = m_text.data();
        const qsizetype size = m_text.size();
        qsizetype end = m_pos;
        while (end < size && data[end] != u'\r' && data[end] != u'\n')
            ++end;
        line = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < size && data[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < size && data[m_pos] == u'\n')
            ++m_pos;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Splits one line into fields. Fields that need no rewriting stay views into the line;
// the others are built in the splitter's own buffers.
class FieldSplitter
{
public:
    explicit FieldSplitter(QChar delimiter) : m_delimiter(delimiter) {}

    const std::vector<QStringView> &split(QStringView line)
    {
        m_fields.clear();
        m_built.clear();
        m_builtCount = 0;
        QStringView rest = line;
        bool fieldFollows = !line.isEmpty();
        while (rest.contains(m_delimiter)) {
            if (rest.startsWith(kQuote)) {
                const qsizetype closing = closingQuote(rest);
                if (closing < 0) {
                    // No closing quote: the field runs to the end of the line.
                    addField(unquote(rest.mid(1)));
                    fieldFollows = false;
                    rest = {};
                    break;
                }
                addField(unquote(rest.mid(1, closing - 1)));
                const qsizetype next = rest.indexOf(m_delimiter, closing + 1);
                fieldFollows = next >= 0;
                rest = fieldFollows ? rest.mid(next + 1) : QStringView();
                if (!fieldFollows)
                    break;
            } else {
                const qsizetype next = rest.indexOf(m_delimiter);
                addField(rest.left(next));
                rest = rest.mid(next + 1);
            }
        }
        if (fieldFollows) {
            if (rest.startsWith(kQuote)) {
                QStringView inner = rest.mid(1);
                if (inner.endsWith(kQuote))
                    inner.chop(1);
                addField(unquote(inner));
            } else {
                addField(rest);
            }
        }
        replaceVerticalTabs();
        return m_fields;
    }

private:
    // The first quote that ends a run of an odd number of quotes and is followed by another
    // character, or else a quote that is the last character of the line; -1 when none.
    static qsizetype closingQuote(QStringView rest)
    {
        qsizetype i = 1;
        const qsizetype size = rest.size();
        while (true) {
            const qsizetype start = rest.indexOf(kQuote, i);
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
    QStringView unquote(QStringView text)
    {
        if (!text.contains(QLatin1String("\"\"")))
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

    void replaceVerticalTabs()
    {
        for (QStringView &field : m_fields) {
            if (!field.contains(u'\v'))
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

    QString &buffer()
    {
        // Buffers are kept between lines; each one handed out is empty.
        if (m_builtCount == m_built.size())
            m_built.emplace_back();
        QString &out = m_built[m_builtCount++];
        out.clear();
        return out;
    }

    void addField(QStringView field) { m_fields.push_back(field); }

    QChar m_delimiter;
    std::vector<QStringView> m_fields;
    std::vector<QString> m_built;
    std::size_t m_builtCount = 0;
};

} // namespace

QChar CsvLoader::ChooseDelimiter(QStringView firstLine, QStringView secondLine)
{
    static constexpr std::array<char16_t, 4> kCandidates = {u',', u';', u'\t', u'|'};
    QChar best = u',';
    qsizetype bestScore = 0;
    for (char16_t candidate : kCandidates) {
        qsizetype score = firstLine.count(QChar(candidate));
        if (!secondLine.isNull())
            score = std::min(score, secondLine.count(QChar(candidate)));
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void CsvLoader::Load(SnpGrid &grid, const QString &fileName, int maxRows)
{
    const QString text = DecodeFileText(readWholeFile(fileName));

    LineReader probe(text);
    QStringView firstLine;
    QStringView secondLine;
    if (!probe.next(firstLine))
        throw KelvError(QStringLiteral("File is empty"));
    if (!probe.next(secondLine))
        secondLine = QStringView();
    FieldSplitter splitter(ChooseDelimiter(firstLine, secondLine));

    grid.BeginUpdate();
    grid.Reserve(static_cast<int>(std::min<qsizetype>(text.count(u'\n') + 2, 1 << 30)), text.size());
    LineReader lines(text);
    QStringView line;
    int lineCount = 0;
    while ((maxRows <= 0 || lineCount < maxRows) && lines.next(line)) {
        const int row = ++lineCount;
        if (row >= grid.RowCount())
            grid.SetRowCount(row + kRowBlock);
        const std::vector<QStringView> &fields = splitter.split(line);
        grid.RaiseColumnCount(static_cast<int>(fields.size()));
        for (std::size_t column = 0; column < fields.size(); ++column)
            grid.SetCells(static_cast<int>(column), row, fields[column]);
    }
    grid.SetRowCount(lineCount + 1);
    grid.EndUpdate();
}
