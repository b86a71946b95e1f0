#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// Writes the bytes as the whole file, creating its folder, and returns its path. Set-up that
// cannot write its fixture cannot test anything, so a failure ends the run naming the file.
QString writeFile(const QString &path, const QByteArray &bytes);

// The same for a file named `name` in the folder.
QString writeFixture(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("in.csv"));

// The file's bytes, or none when it cannot be read.
QByteArray readBytes(const QString &path);

// Everything in the folder, hidden entries included, so that a stray temporary file shows.
QStringList folderEntries(const QString &folder);
