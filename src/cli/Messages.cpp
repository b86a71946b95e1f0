/*
 * Writes diagnostic lines to standard error as UTF-8, and shortens names so that a message stays
 * one line.
 */
#include "cli/Messages.h"

#include <cstdio>

namespace {

constexpr qsizetype kShownCharacters = 60;

} // namespace

void PrintMessage(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    // Each line is flushed at once, so messages are not held back in the stream's buffer.
    std::fflush(stderr);
}

void PrintError(const QString &message)
{
    PrintMessage(QStringLiteral("kelv-lookup: ") + message);
}

QString ShownName(QStringView name)
{
    QString shown = name.left(kShownCharacters).toString();
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'?';
    }
    // A 61-character name shows its first 60 characters and "...", while one of exactly 60 shows
    // in full.
    if (name.size() > kShownCharacters)
        shown += QStringLiteral("...");
    return shown;
}
