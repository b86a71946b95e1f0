#include "core/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Every whole number up to 2^53 is a double; above it the spacing between doubles exceeds 1.
constexpr double kExactWholeLimit = 9007199254740992.0;
// The largest double, about 1.8e308, has 309 digits.
constexpr int kMaxDigits = 309;

using DigitBuffer = char[kMaxDigits];

// Writes the decimal digits of a whole, non-negative, finite number; returns their count.
int wholeDigits(double magnitude, DigitBuffer &digits)
{
    if (magnitude < kExactWholeLimit) {
        const auto result = std::to_chars(digits, digits + kMaxDigits, static_cast<quint64>(magnitude));
        return static_cast<int>(result.ptr - digits);
    }
    // Shortest round-trip form "d.ddde+XX"; its significant digits, then zeros up to the
    // exponent. The value is whole and at least 2^53, so the exponent is 15 or more and
    // covers every significant digit.
    char scientific[32];
    const auto end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                   std::chars_format::scientific).ptr;
    const char *exponentMark = std::find(scientific, end, 'e');
    int exponent = 0;
    std::from_chars(exponentMark + 2, end, exponent);
    const int count = std::min(exponent + 1, kMaxDigits);
    int written = 0;
    for (const char *c = scientific; c != exponentMark && written < count; ++c) {
        if (*c != '.')
            digits[written++] = *c;
    }
    std::fill(digits + written, digits + count, '0');
    return count;
}

// Appends `count` digits (ASCII, with no leading zero unless the number is 0) in groups of
// three joined by the separator, with a leading "-" when negative, padded on the left with
// blanks to at least `width` characters.
template<typename Digit>
void appendGrouped(QString &out, bool negative, const Digit *digits, qsizetype count, int width,
                   QStringView separator)
{
    const qsizetype length = (negative ? 1 : 0) + count + (count - 1) / 3 * separator.size();
    const qsizetype padding = std::max<qsizetype>(width - length, 0);
    const qsizetype start = out.size();
    out.resize(start + padding + length);
    QChar *next = std::fill_n(out.data() + start, padding, QLatin1Char(' '));
    if (negative)
        *next++ = QLatin1Char('-');
    // The first group holds one to three digits, every later group three. A one-character
    // separator, the usual kind, is stored directly rather than copied.
    const bool singleSeparator = separator.size() == 1;
    qsizetype groupEnd = count % 3 == 0 ? 3 : count % 3;
    for (qsizetype i = 0;;) {
        while (i < groupEnd)
            *next++ = QChar(char16_t(digits[i++]));
        if (i == count)
            break;
        if (singleSeparator)
            *next++ = separator.front();
        else
            next = std::copy(separator.begin(), separator.end(), next);
        groupEnd += 3;
    }
}

void appendPadded(QString &out, QLatin1String text, int width)
{
    if (width > text.size())
        out.resize(out.size() + (width - text.size()), u' ');
    out.append(text);
}

} // namespace

NumberFormat NumberFormat::FromLocale(const QLocale &locale)
{
    return NumberFormat{locale.decimalPoint(), locale.groupSeparator()};
}

void AppendNumberN(QString &out, double value, int width, const NumberFormat &format)
{
    if (std::isnan(value)) {
        appendPadded(out, QLatin1String("NAN"), width);
        return;
    }
    if (std::isinf(value)) {
        appendPadded(out, value < 0 ? QLatin1String("-INF") : QLatin1String("INF"), width);
        return;
    }
    // std::round takes halves away from zero; -0.4 becomes -0.0, which is not negative.
    const double whole = std::round(value);
    DigitBuffer digits;
    const int count = wholeDigits(std::fabs(whole), digits);
    appendGrouped(out, whole < 0, digits, count, width, format.groupSeparator);
}

void AppendDigitsN(QString &out, QStringView digits, int width, const NumberFormat &format)
{
    Q_ASSERT(!digits.isEmpty());
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    appendGrouped(out, false, digits.utf16() + first, digits.size() - first, width, format.groupSeparator);
}

QString FormatNumberN(double value, int width, const NumberFormat &format)
{
    QString text;
    AppendNumberN(text, value, width, format);
    return text;
}
