/*
 * Builds the two number formats from fixed locales, so results never depend on the host's locale.
 */
#include "support/NumberFormats.h"

#include <QLocale>

NumberFormat english()
{
    return NumberFormat::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

NumberFormat german()
{
    return NumberFormat::FromLocale(QLocale(QLocale::German, QLocale::Germany));
}
