#pragma once

#include "core/text/NumberFormat.h"

#include <QLocale>

// The settings of a first run, under which the index is loaded: WordWrap off, an English
// locale.
inline constexpr bool kWordWrap = false;

inline NumberFormat englishFormat()
{
    return NumberFormat::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}
