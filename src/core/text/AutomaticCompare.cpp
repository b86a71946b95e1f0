#include "core/text/AutomaticCompare.h"

#include <algorithm>

std::optional<double> AutomaticNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Haplogroup names begin with a letter, so the common case returns here.
    const char16_t first = text.front().unicode();
    if (!(first >= u'0' && first <= u'9') && first != u'-' && first != u'+' && first != u'.')
        return std::nullopt;
    qsizetype i = (first == u'-' || first == u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

int CompareAutomatic(QStringView a, QStringView b)
{
    if (const auto x = AutomaticNumber(a)) {
        if (const auto y = AutomaticNumber(b))
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    // Code unit by code unit, as QStringView::compare does, in a plain loop: the texts are
    // short, and a sort compares them hundreds of thousands of times.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode() ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
