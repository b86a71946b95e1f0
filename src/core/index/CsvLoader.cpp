#include "core/index/CsvLoader.h"

#include "core/KelvError.h"
#include "core/index/CsvBlockParser.h"
#include "core/index/GridFullError.h"
#include "core/index/SnpColumn.h"
#include "core/index/ParallelParts.h"
#include "core/text/TextDecoding.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The memory budget of a load: its rows, spans and text may take three and a half times the
// file's size plus a fixed allowance, which keeps a small file's budget from binding.
constexpr qsizetype kBudgetHalvesPerFileByte = 7;
constexpr qsizetype kBudgetAllowance = qsizetype(64) << 20;
// Lines longer than this are measured before the full rules split them: each field takes a
// view and working space besides its span.
constexpr qsizetype kLongLine = 1 << 16;
constexpr qint64 kReadChunk = qint64(1) << 20;
// The text is parsed in parts of this many units, handed out to the cores in turn: enough
// parts for the cores to share the work evenly, each small enough to stay in cache while it
// is read and parsed.
constexpr qint64 kPartUnits = qint64(1) << 20;
// The stretch of the buffer into which the rows of a part go when they are finished while
// loading. Rows keep their fields but neither the delimiters nor the line breaks, which
// leaves room for the longer texts that formatting writes: an index's finished rows take
// about 0.88 of its bytes, 0.93 with word wrap. The few rows that do not fit are set aside.
constexpr qint64 kFinishedPartUnits = kPartUnits - kPartUnits / 16;
// Read past a part's end to find where its last line ends; more where a line is longer.
constexpr qint64 kLookAhead = qint64(1) << 16;
// Rows expected per unit of text, generously: index lines run to some 40 bytes. Room only
// taken, not touched, costs no memory.
constexpr qint64 kUnitsPerRowGuess = 24;
constexpr std::array<char16_t, 4> kDelimiterCandidates = {u',', u';', u'\t', u'|'};
// The reason given when the file ends before the size it had when it was opened.
const char *const kChangedWhileRead = QT_TRANSLATE_NOOP("CsvLoader", "The file changed while it was read");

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
        failToOpen(fileName, QCoreApplication::translate("CsvLoader", "Not a regular file"));
    }
    if (status.st_size > CsvLoader::kMaxFileBytes) {
        ::close(fd);
        failToOpen(fileName, QCoreApplication::translate("CsvLoader", "The file is larger than 1 GiB"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads the whole file from its start in steps, so that memory follows the file's real size
// and a file that grows while it is read stops at the cap.
QByteArray readWholeFile(QFile &file)
{
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    file.seek(0);
    // Each step reads straight into the buffer, which was sized above.
    while (bytes.size() <= CsvLoader::kMaxFileBytes) {
        const qsizetype held = bytes.size();
        const qint64 step = std::min<qint64>(kReadChunk, CsvLoader::kMaxFileBytes + 1 - held);
        bytes.resize(held + step);
        const qint64 got = file.read(bytes.data() + held, step);
        bytes.resize(held + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    if (file.error() != QFileDevice::NoError)
        failToOpen(file.fileName(), file.errorString());
    if (bytes.size() > CsvLoader::kMaxFileBytes)
        failToOpen(file.fileName(), QCoreApplication::translate("CsvLoader", "The file is larger than 1 GiB"));
    return bytes;
}

// What a load may take: the characters of its store and the bytes of it all.
struct LoadLimits
{
    qsizetype characters = CellStore::kMaxCharacters;
    qsizetype bytes = std::numeric_limits<qsizetype>::max();
};

// The text to parse: units [0, size()), read on request.
template<typename Unit>
class TextSource
{
public:
    virtual ~TextSource() = default;
    virtual qint64 size() const = 0;
    // Units [from, to), read into the buffer where they must be read; valid until the next
    // call with the same buffer. Called from several threads at once.
    virtual const Unit *units(qint64 from, qint64 to, LargeVector<Unit> &buffer) const = 0;
};

template<typename Unit>
class TextInMemory : public TextSource<Unit>
{
public:
    TextInMemory(const Unit *data, qint64 size) : m_data(data), m_size(size) {}
    qint64 size() const override { return m_size; }
    const Unit *units(qint64 from, qint64, LargeVector<Unit> &) const override { return m_data + from; }

private:
    const Unit *m_data;
    qint64 m_size;
};

// The bytes of a plain file after `skip` bytes, read part by part as the parts are parsed:
// the whole file is never held at once.
class TextInFile : public TextSource<char>
{
public:
    TextInFile(int fd, const QString &fileName, qint64 skip, qint64 size)
        : m_fd(fd), m_fileName(fileName), m_skip(skip), m_size(size)
    {
    }
    qint64 size() const override { return m_size; }

    const char *units(qint64 from, qint64 to, LargeVector<char> &buffer) const override
    {
        buffer.resize(std::size_t(to - from));
        qint64 done = 0;
        while (done < to - from) {
            ssize_t got;
            do {
                got = ::pread(m_fd, buffer.data() + done, std::size_t(to - from - done), off_t(m_skip + from + done));
            } while (got < 0 && errno == EINTR);
            if (got < 0)
                failToOpen(m_fileName, QString::fromLocal8Bit(std::strerror(errno)));
            if (got == 0)
                failToOpen(m_fileName, QCoreApplication::translate("CsvLoader", kChangedWhileRead));
            done += got;
        }
        return buffer.data();
    }

private:
    int m_fd;
    QString m_fileName;
    qint64 m_skip;
    qint64 m_size;
};

// A stretch of the text held by one worker, grown on request.
template<typename Unit>
class Window
{
public:
    explicit Window(const TextSource<Unit> &source) : m_source(source) {}

    void load(qint64 from, qint64 to)
    {
        m_from = from;
        m_to = to;
        m_data = m_source.units(from, to, m_buffer);
    }
    // Reads further, at least doubling the stretch; false at the end of the text.
    bool extend()
    {
        if (m_to >= m_source.size())
            return false;
        load(m_from, std::min(m_source.size(), m_to + std::max(kLookAhead, m_to - m_from)));
        return true;
    }
    Unit at(qint64 position) const { return m_data[position - m_from]; }
    const Unit *data(qint64 position) const { return m_data + (position - m_from); }
    qint64 end() const { return m_to; }

private:
    const TextSource<Unit> &m_source;
    LargeVector<Unit> m_buffer;
    const Unit *m_data = nullptr;
    qint64 m_from = 0;
    qint64 m_to = 0;
};

// The first position at or after `at` where a line starts (after CR LF, a lone CR or a lone
// LF), or the end of the text; `limit` when none starts before it. The window must hold
// position at - 1.
template<typename Unit>
qint64 lineStartFrom(Window<Unit> &window, qint64 at, qint64 size, qint64 limit)
{
    if (at <= 0)
        return 0;
    if (at >= size)
        return size;
    const Unit before = window.at(at - 1);
    if (before == Unit('\n') || (before == Unit('\r') && window.at(at) != Unit('\n')))
        return at;
    for (qint64 position = at;; ++position) {
        if (position >= limit)
            return limit;
        if (position >= window.end() && !window.extend())
            return size;
        const Unit unit = window.at(position);
        if (unit == Unit('\n'))
            return position + 1;
        if (unit == Unit('\r')) {
            if (position + 1 >= window.end() && !window.extend())
                return size;
            return window.at(position + 1) == Unit('\n') ? position + 2 : position + 1;
        }
    }
}

// The candidate that occurs most often in both lines (in the first alone when there is no
// second); the comma when none occurs.
QChar delimiterFavoured(const qsizetype *firstLineCounts, const qsizetype *secondLineCounts)
{
    QChar best = u',';
    qsizetype bestScore = 0;
    for (std::size_t c = 0; c < kDelimiterCandidates.size(); ++c) {
        qsizetype score = firstLineCounts[c];
        if (secondLineCounts)
            score = std::min(score, secondLineCounts[c]);
        if (score > bestScore) {
            best = kDelimiterCandidates[c];
            bestScore = score;
        }
    }
    return best;
}

// The first two lines: where they begin and end, and the delimiter they favour, counted
// straight from the units: the candidates are ASCII, so in UTF-8 bytes they count as in the
// decoded text.
struct FirstLines
{
    QChar delimiter;
    int count = 0;
    // Line k runs from starts[k] to ends[k]; starts[count] is where the line after them begins.
    std::array<qint64, 3> starts{};
    std::array<qint64, 2> ends{};
};

template<typename Unit>
FirstLines firstLinesOf(const TextSource<Unit> &source)
{
    Window<Unit> window(source);
    window.load(0, std::min(source.size(), kLookAhead));
    std::array<std::array<qsizetype, kDelimiterCandidates.size()>, 2> counts{};
    FirstLines lines;
    qint64 position = 0;
    for (; lines.count < 2 && position < source.size(); ++lines.count) {
        lines.starts[std::size_t(lines.count)] = position;
        for (;; ++position) {
            if (position >= window.end() && !window.extend())
                break;
            const Unit unit = window.at(position);
            if (unit == Unit('\r') || unit == Unit('\n'))
                break;
            for (std::size_t c = 0; c < kDelimiterCandidates.size(); ++c)
                counts[std::size_t(lines.count)][c] += unit == Unit(kDelimiterCandidates[c]) ? 1 : 0;
        }
        lines.ends[std::size_t(lines.count)] = position;
        if (position < source.size()) {
            if (window.at(position) == Unit('\r') && (position + 1 < window.end() || window.extend())
                && position + 1 < source.size() && window.at(position + 1) == Unit('\n'))
                ++position;
            ++position;
        }
    }
    lines.starts[std::size_t(lines.count)] = position;
    lines.delimiter = delimiterFavoured(counts[0].data(), lines.count > 1 ? counts[1].data() : nullptr);
    return lines;
}

// The text of units [from, to), decoded as the parse decodes; false when the bytes are not
// UTF-8.
bool decodeStretch(const TextSource<char> &source, qint64 from, qint64 to, QString &text)
{
    LargeVector<char> buffer;
    const char *bytes = source.units(from, to, buffer);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = utf8.decode(QByteArrayView(bytes, to - from));
    return !utf8.hasError();
}

bool decodeStretch(const TextSource<char16_t> &source, qint64 from, qint64 to, QString &text)
{
    LargeVector<char16_t> buffer;
    text = QStringView(source.units(from, to, buffer), to - from).toString();
    return true;
}

// Where the lines that the finishing keeps begin: after the leading lines it leaves out.
// False when the bytes are not UTF-8.
template<typename Unit>
bool keptLinesStart(const TextSource<Unit> &source, const FirstLines &lines, const CsvLoader::LineFinish &finish,
                    qint64 &keepFrom)
{
    std::array<std::array<QString, kSnpColumnCount>, 2> fields;
    CsvFieldSplitter splitter(lines.delimiter);
    for (int line = 0; line < lines.count; ++line) {
        QString text;
        if (!decodeStretch(source, lines.starts[std::size_t(line)], lines.ends[std::size_t(line)], text))
            return false;
        const std::vector<QStringView> &split = splitter.split(text, kSnpColumnCount);
        for (std::size_t column = 0; column < fields[0].size() && column < split.size(); ++column)
            fields[std::size_t(line)][column] = split[column].toString();
    }
    std::array<std::array<QStringView, kSnpColumnCount>, 2> views;
    for (std::size_t line = 0; line < 2; ++line)
        std::copy(fields[line].begin(), fields[line].end(), views[line].begin());
    const int leading = std::clamp(finish.leadingLines(views[0].data(), views[1].data()), 0, lines.count);
    keepFrom = lines.starts[std::size_t(leading)];
    return true;
}

// The loaded rows, put together part by part in the order of the text while the cores parse.
// Finished rows are written from the start of their part's stretch of the buffer, which they
// seldom fill; as each part joins, its text is moved down to follow the parts before it, so
// that the unused rest of every stretch ends up after the text, where its pages are given back.
class Assembly
{
public:
    Assembly(qint64 textUnits, int parts, int maxRows, const LoadLimits &limits, bool finished)
        : m_parsed(std::size_t(parts)), m_maxRows(maxRows), m_packs(finished)
    {
        m_store.setCharacterLimit(limits.characters);
        m_store.setMemoryBudget(limits.bytes);
        m_store.ensureRoom(textUnits, 0, 1);
        // Room after the text for the rows that did not fit at their lines, and for the longer
        // texts that normalisation writes next.
        m_store.reserveText(std::min(textUnits + textUnits / 8 + 4096, limits.characters));
        m_store.setTextSize(textUnits);
        m_store.rows().reserve(std::size_t(textUnits / kUnitsPerRowGuess) + 1024);
        m_store.rows().emplace_back();
    }

    char16_t *text() { return m_store.mutableText(); }
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }
    void stop() { m_stopped = true; }

    // Takes a part's rows; they join the others once every part before it has joined. Throws
    // GridFullError when they would take the store past its budget.
    void add(int part, ParsedLines &&parsed)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_parsed[std::size_t(part)].emplace(std::move(parsed));
        try {
            while (m_next < m_parsed.size() && m_parsed[m_next]) {
                join(*m_parsed[m_next]);
                ++m_next;
            }
        } catch (...) {
            stop();
            throw;
        }
    }

    // The rows, in a store whose text is the given number of units and what was set aside.
    CellStore finish(qint64 textUnits)
    {
        m_store.setTextSize(m_packs ? m_packedEnd : textUnits);
        for (ParsedLines &parsed : m_setAside) {
            const auto offset = static_cast<quint32>(m_store.appendText(parsed.text.data(), qint64(parsed.text.size())));
            for (const ParsedLines::SetAside &aside : parsed.setAside) {
                const std::size_t row = parsed.rows.front().start + aside.row;
                if (row >= m_store.rows().size())
                    continue;
                if (aside.wideList < 0) {
                    CellStore::Row layout = aside.layout;
                    layout.start += offset;
                    m_store.rows()[row] = layout;
                    continue;
                }
                const ParsedLines::WideList &list = parsed.wideLists[std::size_t(aside.wideList)];
                CellStore::Span *spans = parsed.wideSpans.data() + list.firstSpan;
                for (quint32 i = 0; i < list.count; ++i)
                    spans[i].offset += offset;
                m_store.rows()[row] = m_store.addWideRow(spans, int(list.count));
            }
        }
        m_store.recountLiveText();
        if (m_packs)
            m_store.releaseTextTail();
        return std::move(m_store);
    }

    int widestLine() const { return m_widestLine; }

private:
    void join(ParsedLines &parsed)
    {
        if (stopped())
            return;
        CellStore::Rows &rows = m_store.rows();
        const std::size_t first = rows.size();
        m_store.ensureRoom(0, qsizetype(parsed.wideSpans.size() + parsed.wideLists.size()), qsizetype(parsed.rows.size()));
        std::vector<bool> asideRows(parsed.rows.size(), false);
        for (const ParsedLines::SetAside &aside : parsed.setAside)
            asideRows[aside.row] = true;
        // The stretches of the parts after this one begin at or after the end of its own, so
        // the move writes over nothing that a worker may still be writing.
        qint64 moveDown = 0;
        if (m_packs && parsed.placedTo > parsed.placedFrom) {
            const qint64 placed = parsed.placedTo - parsed.placedFrom;
            moveDown = parsed.placedFrom - m_packedEnd;
            if (moveDown > 0)
                std::memmove(m_store.mutableText() + m_packedEnd, m_store.mutableText() + parsed.placedFrom,
                             sizeof(char16_t) * std::size_t(placed));
            m_packedEnd += placed;
        }
        for (std::size_t i = 0; i < parsed.rows.size(); ++i) {
            const CellStore::Row &row = parsed.rows[i];
            if (asideRows[i]) {
                rows.emplace_back();
            } else if (moveDown > 0 && !row.isWide()) {
                rows.push_back(row);
                rows.back().start -= static_cast<quint32>(moveDown);
            } else if (row.isWide()) {
                const ParsedLines::WideList &list = parsed.wideLists[row.start];
                rows.push_back(m_store.addWideRow(parsed.wideSpans.data() + list.firstSpan, int(list.count)));
            } else {
                rows.push_back(row);
            }
        }
        m_widestLine = std::max(m_widestLine, parsed.widestLine);
        if (!parsed.setAside.empty()) {
            // Only what placing them needs is kept; the first row record notes where the
            // part's rows begin.
            parsed.rows.assign(1, CellStore::Row());
            parsed.rows.front().start = static_cast<quint32>(first);
            m_setAside.push_back(std::move(parsed));
        }
        if (m_maxRows > 0 && rows.size() > std::size_t(m_maxRows)) {
            rows.resize(std::size_t(m_maxRows) + 1);
            stop();
        }
        parsed = ParsedLines();
    }

    CellStore m_store;
    std::mutex m_mutex;
    std::vector<std::optional<ParsedLines>> m_parsed;
    std::size_t m_next = 0;
    std::vector<ParsedLines> m_setAside;
    int m_widestLine = 0;
    const int m_maxRows;
    // Finished rows are packed: the text of the parts joined so far ends at m_packedEnd.
    const bool m_packs;
    qint64 m_packedEnd = 0;
    std::atomic<bool> m_stopped{false};
};

// Parses the whole text, on every core, each line finished on the way when `finish` is given.
// Returns false when the bytes turn out not to be valid UTF-8.
template<typename Unit>
bool parseInto(CsvLoader::LoadedRows &loaded, const TextSource<Unit> &source, int maxRows,
               const CsvLoader::LineFinish *finish, const LoadLimits &limits)
{
    const qint64 size = source.size();
    if (size == 0)
        throw EmptyFileError();
    const FirstLines lines = firstLinesOf(source);
    RowTarget target;
    if (finish) {
        target.finish = &finish->edit;
        if (!keptLinesStart(source, lines, *finish, target.keepFrom))
            return false;
    }
    const int parts = int((size + kPartUnits - 1) / kPartUnits);
    // Finished rows are written part by part, each part from the start of its own stretch of
    // the buffer.
    const qint64 textUnits = finish ? parts * kFinishedPartUnits : size;
    Assembly assembly(textUnits, parts, maxRows, limits, finish != nullptr);
    target.store = assembly.text();
    target.memoryBudget = limits.bytes;
    std::atomic<bool> invalid{false};
    struct Worker
    {
        std::unique_ptr<Window<Unit>> window;
        std::unique_ptr<CsvBlockParser<Unit>> parser;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(CoreCount()));
    RunParts(parts, [&](int part, int workerIndex) {
        if (assembly.stopped() || invalid.load(std::memory_order_relaxed))
            return;
        Worker &worker = workers[std::size_t(workerIndex)];
        if (!worker.window) {
            worker.window = std::make_unique<Window<Unit>>(source);
            worker.parser = std::make_unique<CsvBlockParser<Unit>>(lines.delimiter);
        }
        Window<Unit> &window = *worker.window;
        const qint64 nominalStart = part * kPartUnits;
        const qint64 nominalEnd = std::min(size, nominalStart + kPartUnits);
        window.load(std::max<qint64>(nominalStart - 1, 0), std::min(size, nominalEnd + kLookAhead));
        // The part parses the lines that start within it.
        ParsedLines parsed;
        // A part inside a long line looks no further than its own end for a line to start:
        // the part where that line starts reads it whole, and no other need hold it.
        const qint64 start = lineStartFrom(window, nominalStart, size, nominalEnd);
        if (start < nominalEnd) {
            const qint64 end = lineStartFrom(window, nominalEnd, size, size);
            RowTarget partTarget = target;
            partTarget.regionStart = part * kFinishedPartUnits;
            partTarget.regionEnd = partTarget.regionStart + kFinishedPartUnits;
            worker.parser->parse(window.data(start), end - start, start, partTarget, parsed);
            if (parsed.invalid) {
                invalid = true;
                return;
            }
        }
        assembly.add(part, std::move(parsed));
    });
    if (invalid)
        return false;
    loaded.cells = assembly.finish(textUnits);
    loaded.columnCount = assembly.widestLine();
    return true;
}

// Text without a mark or with the UTF-8 one is parsed straight from the bytes, read part by
// part; other text, and bytes that prove not to be UTF-8, are decoded whole first.
CsvLoader::LoadedRows readFile(const QString &fileName, int maxRows, const CsvLoader::LineFinish *finish,
                               qsizetype characterLimit)
{
    QFile file;
    const int fd = openRegularFile(fileName);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        failToOpen(fileName, file.errorString());
    const qint64 size = file.size();
    QByteArray bytes(std::min<qint64>(size, 4), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got < 0)
        failToOpen(fileName, file.errorString());
    if (got != bytes.size())
        failToOpen(fileName, QCoreApplication::translate("CsvLoader", kChangedWhileRead));
    const std::optional<ByteOrderMark> mark = ByteOrderMarkOf(bytes);
    if (mark && (mark->encoding == QStringConverter::Utf32LE || mark->encoding == QStringConverter::Utf32BE))
        failToOpen(fileName, QCoreApplication::translate("CsvLoader", "UTF-32 text is not supported"));
    const LoadLimits limits{characterLimit, kBudgetHalvesPerFileByte * size / 2 + kBudgetAllowance};

    CsvLoader::LoadedRows loaded;
    if (!mark || mark->encoding == QStringConverter::Utf8) {
        const qint64 skip = mark ? mark->length : 0;
        const TextInFile source(fd, fileName, skip, size - skip);
        if (parseInto(loaded, source, maxRows, finish, limits))
            return loaded;
    }
    const QString text = DecodeFileText(readWholeFile(file));
    const TextInMemory<char16_t> source(reinterpret_cast<const char16_t *>(text.constData()), text.size());
    parseInto(loaded, source, maxRows, finish, limits);
    return loaded;
}

} // namespace

KelvError CsvLoader::OpenError(const QString &fileName, const QString &reason)
{
    return KelvError(QCoreApplication::translate("CsvLoader", "Cannot open file \"%1\". %2").arg(fileName, reason));
}

KelvError CsvLoader::MemoryError(const QString &fileName)
{
    return KelvError(QCoreApplication::translate("CsvLoader", "Not enough memory to load \"%1\"").arg(fileName));
}

CsvLoader::LoadedRows CsvLoader::Read(const QString &fileName, int maxRows, const LineFinish *finish,
                                      qsizetype characterLimit)
{
    Q_ASSERT(!finish || maxRows <= 0);
    try {
        return readFile(fileName, maxRows, finish, characterLimit);
    } catch (const GridFullError &error) {
        throw OpenError(fileName, error.message());
    } catch (const std::bad_alloc &) {
        throw MemoryError(fileName);
    }
}

QChar CsvLoader::ChooseDelimiter(QStringView firstLine, QStringView secondLine)
{
    std::array<qsizetype, kDelimiterCandidates.size()> first{};
    std::array<qsizetype, kDelimiterCandidates.size()> second{};
    for (std::size_t c = 0; c < kDelimiterCandidates.size(); ++c) {
        first[c] = firstLine.count(QChar(kDelimiterCandidates[c]));
        second[c] = secondLine.count(QChar(kDelimiterCandidates[c]));
    }
    return delimiterFavoured(first.data(), secondLine.isNull() ? nullptr : second.data());
}
