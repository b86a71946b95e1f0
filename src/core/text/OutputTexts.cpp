#include "core/text/OutputTexts.h"

namespace {

constexpr int kNumberWidth = 4;
constexpr int kRowsPerPageEstimate = 22;

} // namespace

QString PrintHeader(const QString &entry)
{
    return QStringLiteral("Y-DNA SNP ") + entry + QStringLiteral(" and its known downstream SNPs");
}

QString PrintQuestion(int rowCount, const NumberFormat &format)
{
    QString text = QStringLiteral("Are you sure you want to print ");
    AppendNumberN(text, rowCount - 1, kNumberWidth, format);
    text.append(QLatin1String(" rows of data?\rThat's about "));
    AppendNumberN(text, rowCount / kRowsPerPageEstimate + 1, kNumberWidth, format);
    text.append(QLatin1String(" pages..."));
    return text;
}
