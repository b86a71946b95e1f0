#include "core/index/IndexCleaner.h"

#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/text/Scanning.h"
#include "core/text/Trim.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <vector>

namespace {

constexpr int kPositionWidth = 10;
// A typical Mutation after respacing: "G -> A".
constexpr int kRespacedMutationWidth = 6;
// A longer Location is read as a range even without "..".
constexpr qsizetype kLongestPosition = 12;
// Whole numbers of up to 15 digits are exact doubles, so plain digits of that length need
// no general conversion. A number of more digits is no position on any chromosome; it stays
// as the text it was, so that a text such as 1e308 cannot grow into hundreds of digits.
constexpr int kExactDigits = 15;
constexpr double kFirstTooLong = 1e15;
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

bool isNoteLine(const SnpGrid &grid, int row)
{
    return grid.CellView(SnpColumn::Snp, row).contains(QLatin1String("NOTE"))
        || grid.CellView(SnpColumn::Haplogroup, row).contains(QLatin1String("Link"))
        || grid.CellView(SnpColumn::OtherNames, row).contains(QLatin1String(".CSV"));
}

bool isTitleLine(const SnpGrid &grid, int row)
{
    return grid.CellView(SnpColumn::Snp, row).contains(QLatin1String("SNP"))
        || grid.CellView(SnpColumn::Haplogroup, row).contains(QLatin1String("Haplo"))
        || grid.CellView(SnpColumn::Mutation, row).contains(QLatin1String("Mutation"));
}

// The lengths of a row's formatted Location and Mutation where they are longer than the
// cells' texts and so were added to the end of the store.
constexpr quint32 kNotAppended = std::numeric_limits<quint32>::max();
struct LongerTexts
{
    quint32 location = kNotAppended;
    quint32 mutation = kNotAppended;
};

quint32 appendText(SnpGrid &grid, const QString &text)
{
    grid.AppendCharacters(text);
    return static_cast<quint32>(text.size());
}

void formatLocation(const SnpGrid &grid, int row, bool wordWrap, const NumberFormat &format, QString &out)
{
    out.resize(0);
    const QStringView location = grid.CellView(SnpColumn::Location, row);
    if (location.size() > kLongestPosition || containsTwoFullStops(location))
        appendPositionRange(out, location, wordWrap, format);
    else
        appendPosition(out, location, format);
}

void formatMutation(const SnpGrid &grid, int row, QString &out)
{
    out.resize(0);
    appendMutation(out, TrimControls(grid.CellView(SnpColumn::Mutation, row)));
}

// Cells are views of the grid's own text, so the trimmed text is copied out before the
// grid rewrites that text.
void trimCell(SnpGrid &grid, SnpColumn column, int row, QString &buffer)
{
    const QStringView cell = grid.CellView(column, row);
    const QStringView trimmed = TrimControls(cell);
    if (trimmed.size() == cell.size())
        return;
    buffer.resize(0);
    buffer.append(trimmed);
    grid.SetCells(column, row, buffer);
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
    int firstSnpRow = 1;
    if (isNoteLine(grid, firstSnpRow))
        ++firstSnpRow;
    if (isTitleLine(grid, firstSnpRow))
        ++firstSnpRow;

    // Leading lines and rows without a haplogroup are removed together in one compacting
    // pass at the end, which keeps the work linear however many rows go.
    const int rowCount = grid.RowCount();
    std::vector<bool> removed(std::max(rowCount, firstSnpRow), false);
    std::fill(removed.begin() + 1, removed.begin() + firstSnpRow, true);
    // A formatted Location is longer than the digits it replaces, and so is a respaced
    // Mutation, so each is appended to the grid's text store. Room for them all is made before
    // the walk (a fresh load has left it already), so that the store grows at most once.
    grid.ReserveCharacters(qsizetype(rowCount) * (kPositionWidth + (wordWrap ? kRespacedMutationWidth : 0)));

    // First every longer text is written to the end of the store, where no cell sees it yet;
    // should the store not take them all, they are dropped again and the grid is as it was.
    // Only then are the cells changed.
    const qsizetype appendedFrom = grid.AppendCharacters({});
    std::vector<LongerTexts> longer(rowCount);
    QString buffer;
    try {
        for (int row = firstSnpRow; row < rowCount; ++row) {
            if (TrimControls(grid.CellView(SnpColumn::Haplogroup, row)).isEmpty()) {
                removed[row] = true;
                continue;
            }
            formatLocation(grid, row, wordWrap, format, buffer);
            if (buffer.size() > grid.CellView(SnpColumn::Location, row).size())
                longer[row].location = appendText(grid, buffer);
            if (wordWrap) {
                formatMutation(grid, row, buffer);
                if (buffer.size() > grid.CellView(SnpColumn::Mutation, row).size())
                    longer[row].mutation = appendText(grid, buffer);
            }
        }
    } catch (...) {
        grid.DropCharactersFrom(appendedFrom);
        throw;
    }

    qsizetype offset = appendedFrom;
    for (int row = firstSnpRow; row < rowCount; ++row) {
        if (removed[row])
            continue;
        for (SnpColumn column : {SnpColumn::Snp, SnpColumn::Haplogroup, SnpColumn::OtherNames, SnpColumn::RsNumber})
            trimCell(grid, column, row, buffer);
        if (const qsizetype length = longer[row].location; length != kNotAppended) {
            grid.SetCellsSlice(ColumnIndex(SnpColumn::Location), row, offset, length);
            offset += length;
        } else {
            formatLocation(grid, row, wordWrap, format, buffer);
            grid.SetCells(SnpColumn::Location, row, buffer);
        }
        if (!wordWrap) {
            trimCell(grid, SnpColumn::Mutation, row, buffer);
        } else if (const qsizetype length = longer[row].mutation; length != kNotAppended) {
            grid.SetCellsSlice(ColumnIndex(SnpColumn::Mutation), row, offset, length);
            offset += length;
        } else {
            formatMutation(grid, row, buffer);
            grid.SetCells(SnpColumn::Mutation, row, buffer);
        }
    }
    grid.DeleteRowsWhere([&removed](int row) { return removed[row]; });
}
