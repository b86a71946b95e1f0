#include "cli/ListInput.h"

#include "core/KelvError.h"
#include "core/text/TextDecoding.h"
#include "core/text/Trim.h"

#include <QFile>
#include <QStringDecoder>

#include <unistd.h>

namespace {

constexpr qint64 kMaxListBytes = qint64(64) << 20;
constexpr qint64 kReadBlock = qint64(1) << 16;

bool readsStandardInput(const QString &path)
{
    return path.isNull() || path == u"-";
}

QString sourceName(const QString &path)
{
    return readsStandardInput(path) ? QStringLiteral("standard input") : QStringLiteral("\"%1\"").arg(path);
}

[[noreturn]] void notText(const QString &path)
{
    throw KelvError(QStringLiteral("%1 is not a text of names").arg(sourceName(path)));
}

bool startsWithUtf16Mark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Control characters other than tabs and line ends, the replacement character that decoding
// puts for what it cannot read, and halves of surrogate pairs standing alone (which UTF-16
// decoding lets through) do not occur in a list of names.
bool holdsBinary(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFD || c.isLowSurrogate())
            return true;
        if (c.isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        }
    }
    return false;
}

// Reads the bytes a block at a time. Unless they begin with a UTF-16 byte-order mark, each
// block is decoded as UTF-8 as it comes, so that bytes that are not text end the reading at
// their block, however much follows.
QByteArray readBytes(QFile &file, const QString &path)
{
    QByteArray bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    qsizetype decoded = 0;
    while (true) {
        const qsizetype held = bytes.size();
        bytes.resize(held + kReadBlock);
        const qint64 got = file.read(bytes.data() + held, kReadBlock);
        bytes.resize(held + std::max<qint64>(got, 0));
        if (got < 0)
            throw KelvError(QStringLiteral("Cannot read %1. %2").arg(sourceName(path), file.errorString()));
        if (got == 0)
            return bytes;
        // Two bytes tell whether a UTF-16 mark is there.
        if (bytes.size() >= 2 && !startsWithUtf16Mark(bytes)) {
            const QString block = utf8.decode(QByteArrayView(bytes).sliced(decoded));
            decoded = bytes.size();
            if (utf8.hasError() || holdsBinary(block))
                notText(path);
        }
        if (bytes.size() > kMaxListBytes)
            throw KelvError(QStringLiteral("%1 holds more than 64 MiB").arg(sourceName(path)));
    }
}

} // namespace

QString ReadListText(const QString &path)
{
    QFile file;
    bool opened = false;
    if (readsStandardInput(path)) {
        opened = file.open(STDIN_FILENO, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened && readsStandardInput(path))
        throw KelvError(QStringLiteral("Cannot read standard input. ") + file.errorString());
    if (!opened)
        throw KelvError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = readBytes(file, path);
    QString text;
    if (startsWithUtf16Mark(bytes)) {
        text = DecodeFileText(bytes);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        if (decoder.hasError())
            notText(path);
    }
    if (holdsBinary(text))
        notText(path);
    return text;
}

bool ListComesFromTerminal(const QString &path)
{
    return readsStandardInput(path) && ::isatty(STDIN_FILENO);
}

QStringList NamesOfLines(QStringView text)
{
    QStringList names;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
            continue;
        const QStringView name = TrimControls(text.sliced(start, i - start));
        if (!name.isEmpty())
            names.append(name.toString());
        start = i + 1;
    }
    return names;
}
