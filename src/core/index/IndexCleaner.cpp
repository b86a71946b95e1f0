#include "core/index/IndexCleaner.h"

#include "core/index/SnpColumn.h"
#include "core/index/RowEdit.h"
#include "core/index/SnpGrid.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int kPositionWidth = 10;
// A longer Location is read as a range even without "..".
constexpr qsizetype kLongestPosition = 12;
// Whole numbers of up to 15 digits are exact doubles, so plain digits of that length need
// no general conversion. A number of more digits is no position on any chromosome; it stays
// as the text it was, so that a text such as 1e308 cannot grow into hundreds of digits.
constexpr int kExactDigits = 15;
constexpr double kFirstTooLong = 1e15;
// The most a row's text grows by cleaning: a Location of a range of two 15-digit numbers
// written with separators (42 characters from as few as 4) and a respaced Mutation (2 more).
constexpr qsizetype kMostGrowth = 48;
// Exponents beyond this are out of any double's reach; larger ones are capped while read.
constexpr long long kExponentCap = 1'000'000'000'000LL;

bool containsTwoFullStops(QStringView text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'.' && text[i - 1] == u'.')
            return true;
    }
    return false;
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Plain digits, the common case, with at most kExactDigits of them significant, so that their
// value is exact as a double too.
bool isPlainDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    int significantDigits = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
        if ((significantDigits > 0 || c != u'0') && ++significantDigits > kExactDigits)
            return false;
    }
    return true;
}

// The value of plain digits (see isPlainDigits).
double plainDigitsValue(QStringView text)
{
    quint64 whole = 0;
    for (QChar c : text)
        whole = whole * 10 + (c.unicode() - u'0');
    return double(whole);
}

// Power of ten of the first non-zero digit of the mantissa, given by its integer digits
// [intBegin, intEnd) and fraction digits [fracBegin, fracEnd); 0 when every digit is zero.
long long leadingPower(QStringView text, qsizetype intBegin, qsizetype intEnd, qsizetype fracBegin,
                       qsizetype fracEnd)
{
    for (qsizetype i = intBegin; i < intEnd; ++i) {
        if (text[i] != u'0')
            return intEnd - i - 1;
    }
    for (qsizetype i = fracBegin; i < fracEnd; ++i) {
        if (text[i] != u'0')
            return -(i - fracBegin + 1);
    }
    return 0;
}

// Reads a number: an optional sign, digits, optionally the decimal separator and digits (so
// "5." and ".5" are numbers, "." is not), then optionally an exponent (E or e, an optional
// sign, at least one digit).
// Anything else, thousands separators included, makes it no number, and so does a value
// beyond the largest double; a value too small for a double reads as zero.
bool readNumber(QStringView text, QStringView decimalSeparator, double &value)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        ++i;
    if (isPlainDigits(text.sliced(i))) {
        const double whole = plainDigitsValue(text.sliced(i));
        value = negative ? -whole : whole;
        return true;
    }
    const qsizetype intBegin = i;
    const qsizetype intEnd = i = skipDigits(text, intBegin);

    qsizetype fracBegin = i;
    qsizetype fracEnd = i;
    if (!decimalSeparator.isEmpty() && text.sliced(i).startsWith(decimalSeparator)) {
        fracBegin = i + decimalSeparator.size();
        fracEnd = i = skipDigits(text, fracBegin);
    }
    if (intEnd == intBegin && fracEnd == fracBegin)
        return false;

    bool exponentNegative = false;
    qsizetype expBegin = i;
    qsizetype expEnd = i;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            exponentNegative = text[i++] == u'-';
        expBegin = i;
        expEnd = i = skipDigits(text, i);
        if (expEnd == expBegin)
            return false;
    }
    if (i != text.size())
        return false;

    // std::from_chars takes a full stop as the decimal point whatever the locale, so the
    // number is rewritten in that form; the leading zero gives ".5" its integer part.
    QVarLengthArray<char, 64> ascii;
    ascii.reserve(text.size() + 4);
    ascii.append('0');
    const auto appendRange = [&](qsizetype begin, qsizetype end) {
        for (qsizetype k = begin; k < end; ++k)
            ascii.append(char(text[k].unicode()));
    };
    appendRange(intBegin, intEnd);
    if (fracEnd > fracBegin) {
        ascii.append('.');
        appendRange(fracBegin, fracEnd);
    }
    if (expEnd > expBegin) {
        ascii.append('e');
        if (exponentNegative)
            ascii.append('-');
        appendRange(expBegin, expEnd);
    }

    double magnitude = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        long long exponent = 0;
        for (qsizetype k = expBegin; k < expEnd; ++k)
            exponent = std::min(exponent * 10 + (text[k].unicode() - u'0'), kExponentCap);
        const long long power = leadingPower(text, intBegin, intEnd, fracBegin, fracEnd)
            + (exponentNegative ? -exponent : exponent);
        if (power > 0)
            return false;
        magnitude = 0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

void appendPosition(QString &out, QStringView text, const NumberFormat &format)
{
    const QStringView trimmed = TrimControls(text);
    double value = 0;
    // Plain digits, nearly every Location of an index, are written from the digits themselves.
    if (isPlainDigits(trimmed))
        AppendDigitsN(out, trimmed, kPositionWidth, format);
    else if (readNumber(trimmed, format.decimalSeparator, value) && std::fabs(std::round(value)) < kFirstTooLong)
        AppendNumberN(out, value, kPositionWidth, format);
    else
        out.append(text);
}

void appendPositionRange(QString &out, QStringView text, bool wordWrap, const NumberFormat &format)
{
    const qsizetype stop = IndexOfChar(text, u'.');
    if (stop < 0) {
        appendPosition(out, text, format);
        return;
    }
    const QStringView left = TrimControls(text.first(stop));
    const QStringView right = stop + 2 < text.size() ? TrimControls(text.sliced(stop + 2)) : QStringView();
    appendPosition(out, left, format);
    out.append(wordWrap ? QStringView(u" .. ") : QStringView(u".."));
    appendPosition(out, right, format);
}

void appendMutation(QString &out, QStringView mutation)
{
    const qsizetype hyphen = IndexOfChar(mutation, u'-');
    const qsizetype arrowHead = IndexOfChar(mutation, u'>');
    if (hyphen < 0 || arrowHead < 0) {
        out.append(TrimControls(mutation));
        return;
    }
    const QStringView left = TrimControls(mutation.first(hyphen));
    const QStringView right = TrimControls(mutation.sliced(arrowHead + 1));
    const QStringView arrow = u" -> ";
    const qsizetype start = out.size();
    out.resize(start + left.size() + arrow.size() + right.size());
    QChar *next = std::copy(left.begin(), left.end(), out.data() + start);
    next = std::copy(arrow.begin(), arrow.end(), next);
    std::copy(right.begin(), right.end(), next);
}

bool isNoteLine(const QStringView *fields)
{
    return fields[ColumnIndex(SnpColumn::Snp)].contains(QLatin1String("NOTE"))
        || fields[ColumnIndex(SnpColumn::Haplogroup)].contains(QLatin1String("Link"))
        || fields[ColumnIndex(SnpColumn::OtherNames)].contains(QLatin1String(".CSV"));
}

bool isTitleLine(const QStringView *fields)
{
    return fields[ColumnIndex(SnpColumn::Snp)].contains(QLatin1String("SNP"))
        || fields[ColumnIndex(SnpColumn::Haplogroup)].contains(QLatin1String("Haplo"))
        || fields[ColumnIndex(SnpColumn::Mutation)].contains(QLatin1String("Mutation"));
}

struct LeadingLines
{
    bool note = false;
    bool title = false;
};

LeadingLines leadingLinesOf(const QStringView *firstLine, const QStringView *secondLine)
{
    LeadingLines leading;
    leading.note = isNoteLine(firstLine);
    leading.title = isTitleLine(leading.note ? secondLine : firstLine);
    return leading;
}

} // namespace

QString FormatPosition(QStringView text, const NumberFormat &format)
{
    QString out;
    appendPosition(out, text, format);
    return out;
}

QString FormatPositionRange(QStringView text, bool wordWrap, const NumberFormat &format)
{
    QString out;
    appendPositionRange(out, text, wordWrap, format);
    return out;
}

QString FormatMutation(QStringView mutation)
{
    QString out;
    appendMutation(out, mutation);
    return out;
}

void CleanIndex(SnpGrid &grid, bool wordWrap, const NumberFormat &format)
{
    const UpdateBracket bracket(grid);
    // Only the first row can be a note line, and only the first row after it a title line;
    // each test is made once, on the cells as loaded.
    const auto fieldsOf = [&grid](int row) {
        std::array<QStringView, kSnpColumnCount> fields;
        for (int column = 0; column < kSnpColumnCount; ++column)
            fields[std::size_t(column)] = grid.CellView(column, row);
        return fields;
    };
    const int firstSnpRow = 1 + LeadingLinesOf(fieldsOf(1).data(), fieldsOf(2).data());

    // One pass over the rows, on every core, each row rewritten in place of its old text.
    grid.RewriteRows(
        [&](int row, RowEdit &edit) {
            if (row < firstSnpRow)
                edit.drop();
            else
                CleanRow(edit, wordWrap, format);
        },
        kMostGrowth);
}

CsvLoader::LoadedRows ReadCleanIndex(const QString &fileName, bool wordWrap, const NumberFormat &format,
                                     bool *hasTitleLine)
{
    CsvLoader::LineFinish finish;
    finish.leadingLines = [hasTitleLine](const QStringView *firstLine, const QStringView *secondLine) {
        const LeadingLines leading = leadingLinesOf(firstLine, secondLine);
        if (hasTitleLine)
            *hasTitleLine = leading.title;
        return int(leading.note) + int(leading.title);
    };
    finish.edit = [wordWrap, &format](RowEdit &row) { CleanRow(row, wordWrap, format); };
    return CsvLoader::Read(fileName, -1, &finish);
}

int LeadingLinesOf(const QStringView *firstLine, const QStringView *secondLine)
{
    const LeadingLines leading = leadingLinesOf(firstLine, secondLine);
    return int(leading.note) + int(leading.title);
}

void CleanRow(RowEdit &row, bool wordWrap, const NumberFormat &format)
{
    if (TrimControls(row.field(ColumnIndex(SnpColumn::Haplogroup))).isEmpty()) {
        row.drop();
        return;
    }
    for (SnpColumn column : {SnpColumn::Snp, SnpColumn::Haplogroup, SnpColumn::OtherNames, SnpColumn::RsNumber})
        row.set(ColumnIndex(column), TrimControls(row.field(ColumnIndex(column))));

    const QStringView location = row.field(ColumnIndex(SnpColumn::Location));
    QString &formatted = row.buffer(ColumnIndex(SnpColumn::Location));
    if (location.size() > kLongestPosition || containsTwoFullStops(location))
        appendPositionRange(formatted, location, wordWrap, format);
    else
        appendPosition(formatted, location, format);
    row.set(ColumnIndex(SnpColumn::Location), formatted);

    const QStringView mutation = TrimControls(row.field(ColumnIndex(SnpColumn::Mutation)));
    if (wordWrap) {
        QString &respaced = row.buffer(ColumnIndex(SnpColumn::Mutation));
        appendMutation(respaced, mutation);
        row.set(ColumnIndex(SnpColumn::Mutation), respaced);
    } else {
        row.set(ColumnIndex(SnpColumn::Mutation), mutation);
    }
}
