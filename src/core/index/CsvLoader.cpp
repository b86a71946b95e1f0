#include "index/CsvLoader.h"

#include "KelvError.h"
#include "index/SnpGrid.h"
#include "text/TextDecoding.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// A larger file is refused rather than read: cell offsets are 32-bit and no real index
// comes near this size.
constexpr qint64 kMaxFileBytes = qint64(1) << 30;
constexpr qint64 kReadChunk = qint64(1) << 20;
constexpr int kRowBlock = 1000;
constexpr QChar kQuote = u'"';

struct RewrittenCell
{
    int column;
    int row;
    qsizetype offset;
    qsizetype length;
};

bool liesWithin(QStringView part, QStringView whole)
{
    const std::less_equal<const QChar *> notAfter;
    return notAfter(whole.data(), part.data()) && notAfter(part.data() + part.size(), whole.data() + whole.size());
}

[[noreturn]] void failToOpen(const QString &fileName, const QString &reason)
{
    throw KelvError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason));
}

// Reads in steps, so that memory follows the file's real size (one read of the whole cap
// would reserve the cap up front, and more) and a device that never ends stops at the cap.
QByteArray readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        failToOpen(fileName, file.errorString());
    QByteArray bytes;
    if (!file.isSequential()) {
        if (file.size() > kMaxFileBytes)
            failToOpen(fileName, QStringLiteral("The file is larger than 1 GiB"));
        bytes.reserve(file.size() + 1);
    }
    while (bytes.size() <= kMaxFileBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(kReadChunk, kMaxFileBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        failToOpen(fileName, file.errorString());
    if (bytes.size() > kMaxFileBytes)
        failToOpen(fileName, QStringLiteral("The file is larger than 1 GiB"));
    return bytes;
}

// Walks the text line by line; a line ends at CR LF, a lone CR or a lone LF, and a break at
// the very end of the text does not start another line. The next CR and the next LF are each
// searched for only once they have been passed, so every character is looked at once per
// kind of break, whatever the mix of line ends.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool next(QStringView &line)
    {
        const qsizetype size = m_text.size();
        if (m_pos >= size)
            return false;
        if (m_nextCr < m_pos)
            m_nextCr = find(u'\r');
        if (m_nextLf < m_pos)
            m_nextLf = find(u'\n');
        const qsizetype end = std::min(m_nextCr, m_nextLf);
        line = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < size && m_text[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < size && m_text[m_pos] == u'\n')
            ++m_pos;
        return true;
    }

private:
    qsizetype find(char16_t lineEnd) const
    {
        const qsizetype at = m_text.indexOf(QChar(lineEnd), m_pos);
        return at < 0 ? m_text.size() : at;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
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
        m_builtCount = 0;
        QStringView rest = line;
        bool fieldFollows = !line.isEmpty();
        // The next delimiter is searched for once per field; a quoted field searches again
        // only when the one found lies inside its quotes.
        qsizetype next = rest.indexOf(m_delimiter);
        while (next >= 0) {
            if (rest.startsWith(kQuote)) {
                const qsizetype closing = closingQuote(rest);
                if (closing < 0) {
                    // No closing quote: the field runs to the end of the line.
                    addField(unquote(rest.mid(1)));
                    fieldFollows = false;
                    break;
                }
                addField(unquote(rest.mid(1, closing - 1)));
                if (next < closing)
                    next = rest.indexOf(m_delimiter, closing + 1);
                if (next < 0) {
                    fieldFollows = false;
                    break;
                }
            } else {
                addField(rest.left(next));
            }
            rest = rest.mid(next + 1);
            next = rest.indexOf(m_delimiter);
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
        if (line.contains(u'\v'))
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
        if (!text.contains(kQuote))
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
        out.resize(0);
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
    QString decoded = DecodeFileText(readWholeFile(fileName));
    // The grid takes the text over as its store (below), and most cells become slices of it
    // without a copy. Moving a string leaves its characters where they are, and nothing is
    // added to the store until the last line is placed, so this view stays valid.
    const QStringView text = decoded;

    LineReader probe(text);
    QStringView firstLine;
    QStringView secondLine;
    if (!probe.next(firstLine))
        throw KelvError(QStringLiteral("File is empty"));
    if (!probe.next(secondLine))
        secondLine = QStringView();
    FieldSplitter splitter(ChooseDelimiter(firstLine, secondLine));

    UpdateBracket bracket(grid);
    const qsizetype textOffset = grid.AdoptCharacters(std::move(decoded));
    // Fields that unquoting or the vertical-tab rule rewrote are not slices of the text; they
    // are collected here and stored after the last line.
    QString rewritten;
    std::vector<RewrittenCell> rewrittenCells;
    LineReader lines(text);
    QStringView line;
    int lineCount = 0;
    while ((maxRows <= 0 || lineCount < maxRows) && lines.next(line)) {
        const int row = ++lineCount;
        if (row >= grid.RowCount())
            grid.SetRowCount(row + kRowBlock);
        const std::vector<QStringView> &fields = splitter.split(line);
        grid.RaiseColumnCount(static_cast<int>(fields.size()));
        // From the last field back, so that the row's storage grows once.
        for (auto column = static_cast<int>(fields.size()) - 1; column >= 0; --column) {
            const QStringView field = fields[column];
            if (liesWithin(field, line)) {
                grid.SetCellsSlice(column, row, textOffset + (field.data() - text.data()), field.size());
            } else {
                rewrittenCells.push_back({column, row, rewritten.size(), field.size()});
                rewritten.append(field);
            }
        }
    }
    if (!rewrittenCells.empty()) {
        const qsizetype rewrittenOffset = grid.AdoptCharacters(std::move(rewritten));
        for (const RewrittenCell &cell : rewrittenCells)
            grid.SetCellsSlice(cell.column, cell.row, rewrittenOffset + cell.offset, cell.length);
    }
    grid.SetRowCount(lineCount + 1);
}
