/*
 * Writes, reads and lists fixture files on disk, ending the run when set-up cannot write one.
 */
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString writeFile(const QString &path, const QByteArray &bytes)
{
    // mkpath creates every missing parent folder and also succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure just as much as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

QString writeFixture(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name)
{
    return writeFile(dir.filePath(name), bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An empty file and an unreadable one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
