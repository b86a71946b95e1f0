/*
 * Builds the translated status-label texts shown after a load or reset, with the count written
 * through AppendNumberN at a width of six characters.
 */
#include "core/text/StatusTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int kCountWidth = 6;

QString countText(int dataRows, const NumberFormat &format)
{
    QString text;
    // With a comma separator, 1234 becomes "1,234", five characters, so one blank pads it to "
    // 1,234".
    AppendNumberN(text, dataRows, kCountWidth, format);
    return text;
}

} // namespace

QString EntryCountText(const QString &snpFileName, int dataRows, const NumberFormat &format)
{
    // QFileInfo::fileName drops the folder part of the path.
    return QCoreApplication::translate("StatusTexts", "%1:  %2 entries")
        .arg(QFileInfo(snpFileName).fileName(), countText(dataRows, format));
}

QString RecordsText(int dataRows, const NumberFormat &format)
{
    return QCoreApplication::translate("StatusTexts", "Records:  %1").arg(countText(dataRows, format));
}
