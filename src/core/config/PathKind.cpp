/*
 * Sorts what lies at a path or an open descriptor by the mode that stat or fstat reports, never
 * opening the path. KindOfPath and KindOfOpenFile share KindOfMode, so both are classified by the
 * same rules, and NotAFileReason turns a kind that is no file into a translated sentence.
 */
#include "core/config/PathKind.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace {

PathKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return PathKind::File;
    if (S_ISDIR(mode))
        return PathKind::Folder;
    if (S_ISFIFO(mode))
        return PathKind::Pipe;
    return PathKind::Other;
}

} // namespace

PathKind KindOfPath(const QString &path)
{
    if (path.isEmpty())
        return PathKind::Missing;
    struct stat info;
    // stat follows symbolic links, so a link counts by its target. Only ELOOP is told apart; every
    // other failure, such as a dangling link or an unreadable folder, gives Missing.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ELOOP ? PathKind::LinkLoop : PathKind::Missing;
    return KindOfMode(info.st_mode);
}

PathKind KindOfOpenFile(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return PathKind::Missing;
    return KindOfMode(info.st_mode);
}

QString NotAFileReason(PathKind kind)
{
    struct Reason
    {
        PathKind kind;
        const char *what;
    };
    static constexpr Reason kReasons[] = {
        {PathKind::Folder, QT_TRANSLATE_NOOP("PathKind", "It is a folder")},
        {PathKind::Pipe, QT_TRANSLATE_NOOP("PathKind", "It is a named pipe")},
        {PathKind::LinkLoop, QT_TRANSLATE_NOOP("PathKind", "It is a symbolic link that leads back to itself")},
        {PathKind::Other, QT_TRANSLATE_NOOP("PathKind", "It is not a regular file")},
    };
    // Missing and File have no entry, so they fall through to an empty string.
    for (const Reason &reason : kReasons) {
        if (reason.kind == kind)
            return QCoreApplication::translate("PathKind", reason.what);
    }
    return QString();
}
