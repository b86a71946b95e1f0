/*
 * Builds the page settings that printing and the PDF file share: the grid margins, band height and
 * font size are fixed here, and the caller chooses the font, the band margins and the page-number
 * text.
 */
#include "gui/output/PageSettings.h"

namespace {

constexpr double kBandHeight = 30;
constexpr double kBandFontSize = 10;

} // namespace

PageSettings GridPageSettings(const QString &fontFamily, const QMarginsF &headerMargins,
                              const QMarginsF &pageNumberMargins, const QString &pageNumberFormat)
{
    return PageSettings{
        QMarginsF(20, 50, 20, 50),
        PageBand{headerMargins, kBandHeight, fontFamily, kBandFontSize, Qt::AlignCenter},
        PageBand{pageNumberMargins, kBandHeight, fontFamily, kBandFontSize, Qt::AlignRight | Qt::AlignVCenter},
        pageNumberFormat,
    };
}
