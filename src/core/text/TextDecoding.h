#pragma once

#include <QByteArray>
#include <QString>

// Turns a file's bytes into text: a byte-order mark selects UTF-8, UTF-16 little-endian or
// UTF-16 big-endian (tested in that order) and is dropped; without one the bytes are
// Windows-1252, the ANSI code page of the Western European Windows systems on which index
// files are made. Invalid sequences become U+FFFD; nothing fails.
QString DecodeFileText(const QByteArray &bytes);
