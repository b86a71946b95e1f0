#include "core/text/StatusTexts.h"

#include <QFileInfo>

namespace {

constexpr int kCountWidth = 6;

} // namespace

QString EntryCountText(const QString &snpFileName, int dataRows, const NumberFormat &format)
{
    QString text = QFileInfo(snpFileName).fileName();
    text.append(QLatin1String(":  "));
    AppendNumberN(text, dataRows, kCountWidth, format);
    text.append(QLatin1String(" entries"));
    return text;
}

QString RecordsText(int dataRows, const NumberFormat &format)
{
    QString text = QStringLiteral("Records:  ");
    AppendNumberN(text, dataRows, kCountWidth, format);
    return text;
}
