#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <optional>

// A byte-order mark at the start of a file: the encoding it selects and its length in bytes.
struct ByteOrderMark
{
    QStringConverter::Encoding encoding;
    qsizetype length;
};

// The mark that the bytes begin with, UTF-8, UTF-32 little-endian, UTF-16 little-endian,
// UTF-32 big-endian and UTF-16 big-endian tested in that order (the UTF-32 little-endian mark
// begins with the UTF-16 one); nothing when they begin with none.
std::optional<ByteOrderMark> ByteOrderMarkOf(const QByteArray &bytes);

// Turns a file's bytes into text: a byte-order mark selects its encoding and is dropped.
// Without one, bytes that are valid UTF-8 are read as UTF-8 (what spreadsheet programs and
// Linux tools write today); any other bytes as Windows-1252, the ANSI code page of the Western
// European Windows systems on which older index files were made. Plain ASCII reads the same
// either way. Invalid sequences in marked text become U+FFFD; nothing fails.
QString DecodeFileText(const QByteArray &bytes);
