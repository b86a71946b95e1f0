#pragma once

#include "core/text/NumberFormat.h"

#include <QLocale>

// Two locales whose separators are each other's opposite: "1,234.5" and "1.234,5".
inline NumberFormat english()
{
    return NumberFormat::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

inline NumberFormat german()
{
    return NumberFormat::FromLocale(QLocale(QLocale::German, QLocale::Germany));
}
