#pragma once

#include <QLocale>
#include <QString>

// The separators of the user's locale, captured once at start-up: the decimal separator
// with which positions are read and the thousands separator with which numbers are written.
struct NumberFormat
{
    QString decimalSeparator;
    QString groupSeparator;

    static NumberFormat FromLocale(const QLocale &locale);
};

// The "%<width>.0n" text of a number: the nearest whole number (halves away from zero),
// in groups of three digits joined by the thousands separator, a leading "-" when negative,
// padded on the left with blanks to at least `width` characters and never cut.
//
// Whole numbers up to 2^53 are written exactly. Beyond that a double no longer holds every
// whole number, so the value is written as its shortest round-trip digits followed by zeros:
// 1e23 gives 1 and 23 zeros, the largest double 309 digits. Infinities and NaN, which no
// parsed text produces, are written as "INF", "-INF" and "NAN".
QString FormatNumberN(double value, int width, const NumberFormat &format);

// The same text appended to `out`, for callers that reuse one buffer.
void AppendNumberN(QString &out, double value, int width, const NumberFormat &format);

// The same text for the whole number that a run of ASCII digits spells (at least one digit;
// leading zeros are dropped), exact at any length: texts that are plain digits are written
// this way without the detour through a double.
void AppendDigitsN(QString &out, QStringView digits, int width, const NumberFormat &format);
