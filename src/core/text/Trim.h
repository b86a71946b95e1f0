#pragma once

#include <QStringView>

// Removes the characters U+0000 to U+0020 (the controls and the space) from both ends and
// nothing else: U+00A0 and other white space stay.
inline QStringView TrimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}
