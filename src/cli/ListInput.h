#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The text of a list: the file at `path`, or standard input when the path is null or "-".
// UTF-8, or UTF-16 after its byte-order mark; a UTF-8 byte-order mark is dropped. Throws
// KelvError with a one-line message when the file cannot be read, holds more than 64 MiB,
// or is not text (control characters other than tabs and line ends, or bytes that are not
// UTF-8). Reading stops at the first block that shows it is not text, so an endless stream of
// binary data ends at once.
QString ReadListText(const QString &path);

// Whether the list would be read from a terminal, where nobody may be typing.
bool ListComesFromTerminal(const QString &path);

// The names of a text, one a line, trimmed of U+0000 .. U+0020; blank lines are skipped. A
// line ends at LF, CR or CR LF, as the list of test results splits its names.
QStringList NamesOfLines(QStringView text);
