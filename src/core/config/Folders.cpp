/*
 * Derives the user's folders from the Documents folder and the folders the desktop reports, and
 * joins and resolves paths. FoldersFrom fills a Folders value in order: the profile folder is the
 * parent of Documents, the Desktop and Downloads fallbacks go under it, and the default download
 * folder is chosen last from the fields already set. The data folder goes under the app-data root.
 * InitFolders and InitFoldersFrom also create the data folder; StandardFolders creates nothing.
 * Paths use "/" only.
 */
#include "core/config/Folders.h"

#include "core/KelvError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr QChar kSeparator = u'/';

// The folder part of path, keeping the root; empty for a single relative name, whose folder
// is the current one.
QString ParentFolder(const QString &path)
{
    if (path.isEmpty())
        throw KelvError(QCoreApplication::translate("Folders", "Path is empty"));
    qsizetype end = path.size();
    // Trailing separators are skipped, but a lone "/" is kept. Examples: "/a/b/" gives "/a",
    // "/docs" gives "/", "/" gives "/", and "docs" gives "".
    while (end > 1 && path[end - 1] == kSeparator)
        --end;
    const qsizetype separator = path.lastIndexOf(kSeparator, end - 1);
    if (separator < 0)
        return QString();
    if (separator == 0)
        return QString(kSeparator);
    return path.left(separator);
}

// Symbolic links count by their target.
bool IsFolder(const QString &path)
{
    // An empty path is refused before the file system is asked.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString ChooseDownloadDir(const Folders &folders)
{
    // Checked against the file system when this is called; the Documents fallback is returned
    // without a check.
    if (IsFolder(folders.ProfileDownloadsDir))
        return folders.ProfileDownloadsDir;
    if (IsFolder(folders.DocumentsDownloadsDir))
        return folders.DocumentsDownloadsDir;
    return folders.DocumentsDir;
}

Folders FoldersFrom(const QString &documentsDir, const QString &appDataRoot, const QString &desktopDir,
                    const QString &downloadsDir)
{
    Folders folders;
    folders.DocumentsDir = documentsDir;
    // An empty profile folder makes the fallbacks the relative "Desktop" and "Downloads", through
    // JoinPath's empty-part rule.
    const QString profileDir = ParentFolder(documentsDir);
    folders.DesktopDir = desktopDir.isEmpty() ? JoinPath(profileDir, u"Desktop") : desktopDir;
    folders.ProfileDownloadsDir = downloadsDir.isEmpty() ? JoinPath(profileDir, u"Downloads") : downloadsDir;
    folders.DocumentsDownloadsDir = JoinPath(documentsDir, u"Downloads");
    // Must follow the three assignments above, since ChooseDownloadDir reads those fields.
    folders.DefaultDownloadDir = ChooseDownloadDir(folders);
    folders.AppDataRoot = appDataRoot;
    // For example, "/home/u/.config" gives "/home/u/.config/Dunmarrow/KELV".
    folders.AppDataDir = JoinPath(JoinPath(appDataRoot, u"Dunmarrow"), u"KELV");
    return folders;
}

Folders WithDataFolderMade(const Folders &folders)
{
    // A folder that cannot be made only means the settings cannot be saved; writing them
    // reports that when it happens.
    QDir().mkpath(folders.AppDataDir);
    return folders;
}

} // namespace

Folders InitFolders()
{
    return WithDataFolderMade(StandardFolders());
}

Folders InitFoldersFrom(const QString &documentsDir, const QString &appDataRoot, const QString &desktopDir,
                        const QString &downloadsDir)
{
    return WithDataFolderMade(FoldersFrom(documentsDir, appDataRoot, desktopDir, downloadsDir));
}

Folders StandardFolders()
{
    return FoldersFrom(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                       QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

QString JoinPath(QStringView first, QStringView second)
{
    // The NUL check comes first, so it applies even when the other part is empty.
    if (first.contains(QChar(u'\0')) || second.contains(QChar(u'\0')))
        throw KelvError(QCoreApplication::translate("Folders", "Invalid characters in path"));
    if (first.isEmpty())
        return second.toString();
    if (second.isEmpty())
        return first.toString();
    // A rooted second part replaces the first: ("/a", "/b") gives "/b", while ("/a/", "b") gives
    // "/a/b" with no doubled separator.
    if (second.startsWith(kSeparator))
        return second.toString();
    QString joined = first.toString();
    if (!joined.endsWith(kSeparator))
        joined += kSeparator;
    joined += second;
    return joined;
}

QString ExportFolder(const QString &exportDir, const QString &desktopDir, const QString &homeDir)
{
    if (exportDir.isEmpty())
        return desktopDir;
    // "~" gives homeDir itself and "~/x" gives homeDir + "/x"; "~name" does not match and is
    // returned unchanged.
    if (exportDir == u'~' || exportDir.startsWith(QStringLiteral("~/")))
        return homeDir + exportDir.mid(1);
    return exportDir;
}
