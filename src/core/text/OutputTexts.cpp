/*
 * Builds the translated print header and the print confirmation question, writing each number
 * through AppendNumberN at a width of four characters with the locale's thousands separator.
 */
#include "core/text/OutputTexts.h"

#include <QCoreApplication>

namespace {

constexpr int kNumberWidth = 4;
constexpr int kRowsPerPageEstimate = 22;

QString numberText(int number, const NumberFormat &format)
{
    QString text;
    AppendNumberN(text, number, kNumberWidth, format);
    return text;
}

} // namespace

QString PrintHeader(const QString &entry)
{
    return QCoreApplication::translate("OutputTexts", "Y-DNA SNP %1 and its known downstream SNPs").arg(entry);
}

QString PrintQuestion(int rowCount, const NumberFormat &format)
{
    // The title row is not counted as data, and pages are rowCount / 22 + 1 in integer division:
    // 100 rows give 99 and 5.
    return QCoreApplication::translate("OutputTexts",
                                       "Are you sure you want to print %1 rows of data?\rThat's about %2 pages...")
        .arg(numberText(rowCount - 1, format), numberText(rowCount / kRowsPerPageEstimate + 1, format));
}
