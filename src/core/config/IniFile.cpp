#include "core/config/IniFile.h"

#include "core/KelvError.h"
#include "core/config/PathKind.h"
#include "core/text/TextDecoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringEncoder>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest value a read returns: what the private-profile functions give with the usual
// buffer of 2,048 characters.
constexpr qsizetype kMaxValueLength = 2047;
// A settings file of this program holds a few hundred bytes. A larger one is not read: each
// read holds the file's bytes, its text and its lines at once, some six times its size.
constexpr qint64 kMaxFileBytes = qint64(1) << 20;

// The lines of a file, and what it takes to write them back in the file's own form.
struct IniText
{
    QStringList lines;
    QString lineBreak = QStringLiteral("\n");
    std::optional<QStringConverter::Encoding> markedEncoding;
};

struct KeyLine
{
    QStringView name;
    QStringView value;
};

KelvError UnableToWrite(const QString &path)
{
    return KelvError(QCoreApplication::translate("IniFile", "Unable to write to %1").arg(path));
}

// The blanks dropped around names and values: white space and the DOS end-of-file mark.
bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r') || u == 0x1A;
}

QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool HasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The name that a header line "[Name]" gives its section; nothing for any other line.
std::optional<QStringView> SectionName(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return TrimBlanks(trimmed.mid(1, close - 1));
}

bool OpensSection(QStringView line, QStringView section)
{
    const std::optional<QStringView> name = SectionName(line);
    return name && SameName(*name, section);
}

// A "Name=Value" line split at its first equals sign; nothing for a line without one.
// Comment lines need no rule of their own: a name that starts with ";" matches no key.
std::optional<KeyLine> SplitKeyLine(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{TrimBlanks(line.left(equals)), TrimBlanks(line.mid(equals + 1))};
}

QString KeyLineText(QStringView name, QStringView value)
{
    return name.toString() + u'=' + value.toString();
}

QStringView WithoutEnclosingQuotes(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The text as a whole 32-bit integer: an optional sign, then decimal digits, or hexadecimal
// digits after "0x" or "$" (a 32-bit pattern, up to FFFFFFFF); nothing for any other text.
std::optional<qint64> ParseInt32(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    const quint64 limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    quint64 magnitude = 0;
    for (const QChar c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return negative ? -qint64(magnitude) : qint64(magnitude);
}

IniText ParseText(const QByteArray &bytes)
{
    IniText text;
    if (const std::optional<ByteOrderMark> mark = ByteOrderMarkOf(bytes))
        text.markedEncoding = mark->encoding;
    const QString decoded = DecodeFileText(bytes);
    // A line ends at CR LF, a lone CR or a lone LF. A plain scan finds them in any text, also
    // in one that is not valid UTF-16 (an unpaired surrogate in a hand-edited value).
    bool breakSeen = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype breakLength = (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ? 2 : 1;
        if (!breakSeen) {
            text.lineBreak = decoded.mid(i, breakLength);
            breakSeen = true;
        }
        text.lines.append(decoded.mid(start, i - start));
        i += breakLength - 1;
        start = i + 1;
    }
    // A break at the very end does not start another line.
    if (start < decoded.size())
        text.lines.append(decoded.mid(start));
    return text;
}

QByteArray EncodeText(const IniText &text)
{
    QString joined;
    for (const QString &line : text.lines)
        joined += line + text.lineBreak;
    if (!text.markedEncoding)
        return joined.toUtf8();
    QStringEncoder encoder(*text.markedEncoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(joined);
}

// What reading the file found: its text, or why something that is there is not read.
struct FileText
{
    std::optional<IniText> text;
    QString refusal;
};

// Reads the file at path. It is opened without waiting and examined before anything is read:
// opening a named pipe for reading would wait until some program writes to it. No text and
// no refusal when nothing is there or the file cannot be read.
FileText ReadFileText(const QString &path)
{
    FileText result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            result.refusal = NotAFileReason(PathKind::LinkLoop);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result;
    }
    if (const PathKind kind = KindOfOpenFile(fd); kind != PathKind::File) {
        result.refusal = NotAFileReason(kind);
        return result;
    }
    // A file that grows after the size was taken is still cut at the cap.
    const QByteArray bytes = file.size() > kMaxFileBytes ? QByteArray() : file.read(kMaxFileBytes + 1);
    if (file.size() > kMaxFileBytes || bytes.size() > kMaxFileBytes)
        result.refusal = QCoreApplication::translate("IniFile", "It is larger than 1 MB");
    else if (file.error() == QFileDevice::NoError)
        result.text = ParseText(bytes);
    return result;
}

std::optional<IniText> LoadText(const QString &path)
{
    return ReadFileText(path).text;
}

IniText LoadTextForUpdate(const QString &path)
{
    if (std::optional<IniText> text = LoadText(path))
        return std::move(*text);
    // A file that is there but is not read must not be replaced by one without its lines.
    if (KindOfPath(path) != PathKind::Missing)
        throw UnableToWrite(path);
    return IniText();
}

// Gives the new file, before it takes the old one's place, the old one's owner, group and
// mode: a save by root must not hand the user's file to root, nor a save make a read-only
// file writable. Where the owner cannot be kept, nothing is written. A file that is not there
// yet keeps what it was created with.
bool KeepOwnerAndMode(const QString &path, int newFile)
{
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return errno == ENOENT;
    struct stat created {};
    if (::fstat(newFile, &created) != 0)
        return false;
    if ((created.st_uid != old.st_uid || created.st_gid != old.st_gid) && ::fchown(newFile, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(newFile, old.st_mode & 07777) == 0;
}

void SaveText(const QString &path, const IniText &text)
{
    const QByteArray bytes = EncodeText(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !KeepOwnerAndMode(path, file.handle())
        || file.write(bytes) != bytes.size() || !file.commit())
        throw UnableToWrite(path);
}

// The line that holds key in a section named section: the first in the file, whichever of
// several sections of that name holds it; -1 when there is none.
qsizetype FindKeyLine(const QStringList &lines, QStringView section, QStringView key)
{
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<QStringView> name = SectionName(lines[i])) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const std::optional<KeyLine> keyLine = SplitKeyLine(lines[i]);
        if (keyLine && SameName(keyLine->name, key))
            return i;
    }
    return -1;
}

// Where a new key line goes in the first section named section: after its last line that is
// not blank, so that blank lines still separate it from the next section; -1 when the file
// has no such section.
qsizetype KeyInsertionIndex(const QStringList &lines, QStringView section)
{
    qsizetype header = 0;
    while (header < lines.size() && !OpensSection(lines[header], section))
        ++header;
    if (header == lines.size())
        return -1;
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size() && !SectionName(lines[i]); ++i) {
        if (!TrimBlanks(lines[i]).isEmpty())
            insertAt = i + 1;
    }
    return insertAt;
}

// Sets one key in the lines: its line is replaced where it exists, else a line is added to
// its section, else the section is added at the end.
void SetKeyLine(QStringList &lines, const IniEntry &entry)
{
    if (const qsizetype line = FindKeyLine(lines, entry.section, entry.key); line >= 0) {
        // The stored spelling of the name stays, as a hand-edited file had it.
        lines[line] = KeyLineText(SplitKeyLine(lines[line])->name, entry.value);
    } else if (const qsizetype insertAt = KeyInsertionIndex(lines, entry.section); insertAt >= 0) {
        lines.insert(insertAt, KeyLineText(entry.key, entry.value));
    } else {
        if (!lines.isEmpty() && !TrimBlanks(lines.last()).isEmpty())
            lines.append(QString());
        lines.append(QString(u'[') + entry.section.toString() + u']');
        lines.append(KeyLineText(entry.key, entry.value));
    }
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::ReadString(QStringView section, QStringView key, const QString &defaultValue) const
{
    const std::optional<IniText> text = LoadText(m_path);
    if (!text)
        return defaultValue;
    const qsizetype line = FindKeyLine(text->lines, section, key);
    if (line < 0)
        return defaultValue;
    const QStringView value = WithoutEnclosingQuotes(SplitKeyLine(text->lines[line])->value);
    return value.left(kMaxValueLength).toString();
}

bool IniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    const std::optional<qint64> number = ParseInt32(ReadString(section, key, QString()));
    return number ? *number != 0 : defaultValue;
}

QString IniFile::Refusal() const
{
    return ReadFileText(m_path).refusal;
}

void IniFile::WriteString(QStringView section, QStringView key, QStringView value)
{
    Write({{section, key, value}});
}

void IniFile::WriteBool(QStringView section, QStringView key, bool value)
{
    WriteString(section, key, IniBoolText(value));
}

void IniFile::Write(std::initializer_list<IniEntry> entries)
{
    // A line break would split the key line and let the value pose as further lines.
    for (const IniEntry &entry : entries) {
        if (HasLineBreak(entry.section) || HasLineBreak(entry.key) || HasLineBreak(entry.value))
            throw UnableToWrite(m_path);
    }
    IniText text = LoadTextForUpdate(m_path);
    for (const IniEntry &entry : entries)
        SetKeyLine(text.lines, entry);
    SaveText(m_path, text);
}

QStringView IniBoolText(bool value)
{
    return value ? u"1" : u"0";
}
