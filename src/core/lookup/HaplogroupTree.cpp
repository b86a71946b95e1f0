/*
 * Splits haplogroup names into tree levels, decides whether one name lies at or below another, and
 * strips annotations, counting only ASCII letters and digits as level characters; the helpers in
 * the anonymous namespace define those character classes, and the public functions return views
 * into the given names.
 */
#include "core/lookup/HaplogroupTree.h"

namespace {

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9';
}

bool isLetterOrDigit(QChar c)
{
    return isLetter(c) || isDigit(c);
}

bool isCapital(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

bool startsAnnotation(QChar c)
{
    return c == u' ' || c == u'~' || c == u'*';
}

} // namespace

QList<QStringView> HaplogroupLevels(QStringView name)
{
    QList<QStringView> levels;
    qsizetype end = 0;
    // Each outer pass consumes one run of letters or of digits and appends the prefix so far, so
    // "R1b" gives R, then R1, then R1b.
    while (end < name.size() && isLetterOrDigit(name[end])) {
        const bool letters = isLetter(name[end]);
        while (end < name.size() && isLetterOrDigit(name[end]) && isLetter(name[end]) == letters)
            ++end;
        levels.append(name.left(end));
    }
    // A trailing part that is neither a letter nor a digit, as in "T (Investigation)", ends the
    // split, and the whole name becomes the last level.
    if (end < name.size())
        levels.append(name);
    return levels;
}

bool LiesAtOrBelow(QStringView lower, QStringView upper)
{
    if (upper.isEmpty() || lower == upper)
        return true;
    if (lower.size() <= upper.size() || lower.left(upper.size()) != upper)
        return false;
    const QChar last = upper.back();
    const QChar next = lower[upper.size()];
    if (!isLetterOrDigit(last))
        return true;
    if (isLetter(last) && isDigit(next))
        return true;
    if (isDigit(last) && next.unicode() >= u'a' && next.unicode() <= u'z')
        return true;
    return next == u' ' || next == u'~' || next == u'*';
}

QStringView AnnotationBase(QStringView name)
{
    qsizetype start = 0;
    while (start < name.size() && !startsAnnotation(name[start]))
        ++start;
    // A name without a blank, "~" or "*", one that starts with such a character, or one whose
    // first character is not A to Z is returned unchanged.
    if (start == 0 || start == name.size() || !isCapital(name.front()))
        return name;
    for (qsizetype i = 1; i < start && isLetter(name[i]); ++i) {
        if (!isCapital(name[i]))
            return name;
    }
    return name.left(start);
}
