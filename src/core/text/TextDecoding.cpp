#include "core/text/TextDecoding.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes that code page
// leaves undefined map to the control character of the same code, as Windows does.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char byte = in[i];
        out[i] = (byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

QString decodeMarked(const ByteOrderMark &mark, const QByteArray &bytes)
{
    // The mark has been dropped already; a second one would be text.
    QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.constData() + mark.length, bytes.size() - mark.length));
}

} // namespace

std::optional<ByteOrderMark> ByteOrderMarkOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark{QStringConverter::Utf8, 3};
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return ByteOrderMark{QStringConverter::Utf32LE, 4};
    if (bytes.startsWith("\xFF\xFE"))
        return ByteOrderMark{QStringConverter::Utf16LE, 2};
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return ByteOrderMark{QStringConverter::Utf32BE, 4};
    if (bytes.startsWith("\xFE\xFF"))
        return ByteOrderMark{QStringConverter::Utf16BE, 2};
    return std::nullopt;
}

QString DecodeFileText(const QByteArray &bytes)
{
    if (const std::optional<ByteOrderMark> mark = ByteOrderMarkOf(bytes))
        return decodeMarked(*mark, bytes);
    // Windows-1252 text with any byte above 0x7F is almost never valid UTF-8, so a clean UTF-8
    // decode is taken as the file's own encoding.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Let go of the failed attempt first: the file may be large.
    text = QString();
    return decodeWindows1252(bytes.constData(), bytes.size());
}
