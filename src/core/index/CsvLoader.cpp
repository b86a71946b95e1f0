#include "core/index/CsvLoader.h"

#include "core/KelvError.h"
#include "core/index/SnpGrid.h"
#include "core/text/Scanning.h"
#include "core/text/TextDecoding.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A larger file is refused rather than read: no real index comes near this size.
constexpr qint64 kMaxFileBytes = qint64(1) << 30;
// The memory budget of a load: its rows, cells and text may take three and a half times the
// file's size plus a fixed allowance, which keeps a small file's budget from binding. With the
// loader's working buffers on top, the whole load stays within four times the file's size and
// 100 MB.
constexpr qsizetype kBudgetHalvesPerFileByte = 7;
constexpr qsizetype kBudgetAllowance = qsizetype(64) << 20;
// Lines longer than this are measured before they are split: each field of a line takes a view
// and a slice of working space (four cells' worth) besides its own cell while it is placed.
constexpr qsizetype kLongLine = 1 << 16;
constexpr qsizetype kCellsPerSplitField = 5;
constexpr qint64 kReadChunk = qint64(1) << 20;
constexpr int kRowBlock = 1000;
// The first lines, by which the rows and cells of the whole text are estimated.
constexpr int kSampleLines = 1000;
// Room per row left in the text store after a load for the texts that normalisation writes
// next, each appended as it is longer than the text it replaces: a formatted Location (10
// characters) and, with word wrap on, a respaced Mutation (about 6).
constexpr qsizetype kRoomPerRow = 16;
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
    throw CsvLoader::OpenError(fileName, reason);
}

// Opens a regular file for reading. The open itself must not wait: opening a FIFO for reading
// blocks until some program writes to it, so the file is opened without blocking and checked
// before anything is read.
int openRegularFile(const QString &fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        failToOpen(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failToOpen(fileName, QStringLiteral("Not a regular file"));
    }
    if (status.st_size > kMaxFileBytes) {
        ::close(fd);
        failToOpen(fileName, QStringLiteral("The file is larger than 1 GiB"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads in steps, so that memory follows the file's real size (one read of the whole cap
// would reserve the cap up front, and more) and a file that grows while it is read stops at
// the cap.
QByteArray readWholeFile(const QString &fileName)
{
    QFile file;
    if (!file.open(openRegularFile(fileName), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        failToOpen(fileName, file.errorString());
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    // Each step reads straight into the buffer, which for a plain file was sized above.
    while (bytes.size() <= kMaxFileBytes) {
        const qsizetype held = bytes.size();
        const qint64 step = std::min<qint64>(kReadChunk, kMaxFileBytes + 1 - held);
        bytes.resize(held + step);
        const qint64 got = file.read(bytes.data() + held, step);
        bytes.resize(held + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    if (file.error() != QFileDevice::NoError)
        failToOpen(fileName, file.errorString());
    if (bytes.size() > kMaxFileBytes)
        failToOpen(fileName, QStringLiteral("The file is larger than 1 GiB"));
    return bytes;
}

// Line breaks are looked for in 64-bit words, four UTF-16 units at a time.
constexpr qsizetype kUnitsPerWord = 4;

quint64 wordAt(const char16_t *units)
{
    quint64 word;
    std::memcpy(&word, units, sizeof word);
    return word;
}

// True when one of the word's four units may be at or below CR (U+000D): never false when one
// is, and true for one that is not only when a smaller unit lies in the same word, so a true
// answer is checked unit by unit. (Subtracting 0x000E from each unit borrows into the top bit
// exactly for the units below 0x000E, leaving aside those of 0x8000 and up.)
bool mayHoldControl(quint64 word)
{
    constexpr quint64 kFourteens = 0x000E000E000E000EULL;
    constexpr quint64 kTopBits = 0x8000800080008000ULL;
    return ((word - kFourteens) & ~word & kTopBits) != 0;
}

// Walks the text line by line; a line ends at CR LF, a lone CR or a lone LF, and a break at
// the very end of the text does not start another line. Each character is looked at once,
// and the walk notes whether the line holds a vertical tab, which the splitter rewrites.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool next(QStringView &line, bool &hasVerticalTab)
    {
        const qsizetype size = m_text.size();
        if (m_pos >= size)
            return false;
        const char16_t *chars = m_text.utf16();
        hasVerticalTab = false;
        qsizetype end = m_pos;
        while (end < size) {
            // Four characters at a time while none of them can be a control; CR, LF and the
            // vertical tab all lie at or below CR.
            while (end + kUnitsPerWord <= size && !mayHoldControl(wordAt(chars + end)))
                end += kUnitsPerWord;
            const qsizetype stop = std::min(end + kUnitsPerWord, size);
            for (; end < stop; ++end) {
                const char16_t c = chars[end];
                if (c == u'\r' || c == u'\n')
                    break;
                if (c == u'\v')
                    hasVerticalTab = true;
            }
            if (end < stop)
                break;
        }
        line = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < size && chars[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < size && chars[m_pos] == u'\n')
            ++m_pos;
        return true;
    }

    // Characters not yet walked.
    qsizetype remaining() const { return m_text.size() - m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

struct SizeEstimate
{
    qsizetype rows = 0;
    qsizetype cells = 0;
};

// The rows and cells the whole text will likely fill, judged by its first lines (counting a
// cell per delimiter, quoted or not), with a little to spare. A poor estimate costs no more
// than a growth step of the grid's stores.
SizeEstimate estimateSize(QStringView text, QChar delimiter, int maxRows)
{
    LineReader sample(text);
    QStringView line;
    bool hasVerticalTab = false;
    qsizetype lines = 0;
    qsizetype cells = 0;
    while (lines < kSampleLines && sample.next(line, hasVerticalTab)) {
        ++lines;
        cells += 1 + line.count(delimiter);
    }
    const qsizetype sampled = text.size() - sample.remaining();
    if (lines == 0 || sampled == 0)
        return {};
    double rows = double(lines) * double(text.size()) / double(sampled) * (1.0 + 1.0 / 32);
    if (maxRows > 0)
        rows = std::min(rows, double(maxRows));
    return {qsizetype(rows) + 1, qsizetype(double(cells) / double(lines) * rows) + 1};
}

// Splits one line into fields. Fields that need no rewriting stay views into the line;
// the others are built in the splitter's own buffers.
class FieldSplitter
{
public:
    explicit FieldSplitter(QChar delimiter) : m_delimiter(delimiter) {}

    const std::vector<QStringView> &split(QStringView line, bool hasVerticalTab)
    {
        m_fields.clear();
        m_builtCount = 0;
        QStringView rest = line;
        bool fieldFollows = !line.isEmpty();
        // The next delimiter is searched for once per field; a quoted field searches again
        // only when the one found lies inside its quotes.
        qsizetype next = IndexOfChar(rest, m_delimiter);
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
                    next = IndexOfChar(rest, m_delimiter, closing + 1);
                if (next < 0) {
                    fieldFollows = false;
                    break;
                }
            } else {
                addField(rest.left(next));
            }
            rest = rest.mid(next + 1);
            next = IndexOfChar(rest, m_delimiter);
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
        if (hasVerticalTab)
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
    QStringView unquote(QStringView text)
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

    void replaceVerticalTabs()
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

KelvError CsvLoader::OpenError(const QString &fileName, const QString &reason)
{
    return KelvError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason));
}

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
    QString decoded;
    {
        const QByteArray bytes = readWholeFile(fileName);
        const std::optional<ByteOrderMark> mark = ByteOrderMarkOf(bytes);
        if (mark && (mark->encoding == QStringConverter::Utf32LE || mark->encoding == QStringConverter::Utf32BE))
            failToOpen(fileName, QStringLiteral("UTF-32 text is not supported"));
        grid.SetMemoryBudget(kBudgetHalvesPerFileByte * bytes.size() / 2 + kBudgetAllowance);
        decoded = DecodeFileText(bytes);
    }
    QChar delimiter;
    {
        LineReader probe(decoded);
        QStringView firstLine;
        QStringView secondLine;
        bool hasVerticalTab = false;
        if (!probe.next(firstLine, hasVerticalTab))
            throw KelvError(QStringLiteral("File is empty"));
        if (!probe.next(secondLine, hasVerticalTab))
            secondLine = QStringView();
        delimiter = ChooseDelimiter(firstLine, secondLine);
    }
    const SizeEstimate estimate = estimateSize(decoded, delimiter, maxRows);
    // The room, at most half the text again, is made now, while the text is the newest large
    // allocation and can usually grow in place; made later, it would mean copying the store.
    decoded.reserve(decoded.size() + std::min(estimate.rows * kRoomPerRow, decoded.size() / 2));
    // The grid takes the text over as its store (below), and most cells become slices of it
    // without a copy. Moving a string leaves its characters where they are, and nothing is
    // added to the store until the last line is placed, so this view stays valid.
    const QStringView text = decoded;
    FieldSplitter splitter(delimiter);

    UpdateBracket bracket(grid);
    const qsizetype textOffset = grid.AdoptCharacters(std::move(decoded));
    grid.ReserveCells(estimate.rows + kRowBlock, estimate.cells);
    // Fields that unquoting or the vertical-tab rule rewrote are not slices of the text; they
    // are collected here and stored after the last line.
    QString rewritten;
    std::vector<RewrittenCell> rewrittenCells;
    std::vector<SnpGrid::Slice> slices;
    LineReader lines(text);
    QStringView line;
    bool hasVerticalTab = false;
    int lineCount = 0;
    while ((maxRows <= 0 || lineCount < maxRows) && lines.next(line, hasVerticalTab)) {
        const int row = ++lineCount;
        if (row >= grid.RowCount()) {
            // The rewritten fields will join the store; they must fit as they accumulate.
            grid.EnsureRoom(rewritten.size());
            grid.SetRowCount(row + kRowBlock);
        }
        if (line.size() > kLongLine)
            grid.EnsureRoom(0, kCellsPerSplitField * (line.count(delimiter) + 1));
        const std::vector<QStringView> &fields = splitter.split(line, hasVerticalTab);
        const auto fieldCount = static_cast<int>(fields.size());
        grid.RaiseColumnCount(fieldCount);
        slices.resize(fields.size());
        for (int column = 0; column < fieldCount; ++column) {
            const QStringView field = fields[column];
            if (liesWithin(field, line)) {
                slices[column] = {textOffset + (field.data() - text.data()), field.size()};
            } else {
                // Left empty for now; the rewritten text is placed after the last line.
                slices[column] = {};
                rewrittenCells.push_back({column, row, rewritten.size(), field.size()});
                rewritten.append(field);
            }
        }
        grid.SetRowSlices(row, slices.data(), fieldCount);
    }
    if (!rewrittenCells.empty()) {
        const qsizetype rewrittenOffset = grid.AdoptCharacters(std::move(rewritten));
        for (const RewrittenCell &cell : rewrittenCells)
            grid.SetCellsSlice(cell.column, cell.row, rewrittenOffset + cell.offset, cell.length);
    }
    grid.SetRowCount(lineCount + 1);
}
