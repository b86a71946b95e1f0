#pragma once

#include <QChar>
#include <QStringView>

// Character scans over the short texts of index cells and settings lines. They are plain
// loops on purpose: a cell holds a handful of characters, and Qt's vectorised searches cost
// more to set up than they save on so few; scans over a whole index run them millions of times.

inline qsizetype IndexOfChar(QStringView text, QChar c, qsizetype from = 0)
{
    const char16_t *chars = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (chars[i] == c.unicode())
            return i;
    }
    return -1;
}

inline bool ContainsChar(QStringView text, QChar c)
{
    return IndexOfChar(text, c) >= 0;
}

// Upper-cases a to z and nothing else: letters outside that range stay as they are.
constexpr char16_t UpperAtoZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Equality with a to z taken as A to Z, compared in place so that a scan over every row
// builds no upper-cased copies.
inline bool EqualUpperAtoZ(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (UpperAtoZ(a[i].unicode()) != UpperAtoZ(b[i].unicode()))
            return false;
    }
    return true;
}
