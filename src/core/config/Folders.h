#pragma once

#include <QString>
#include <QStringView>

// The standard folders of the user, computed once at start-up and fixed for the process.
// The Desktop and Downloads folders are the desktop's own (on Linux the XDG user folders,
// which may be localized or moved); where the desktop reports none, they are taken next to
// the Documents folder, in the folder that holds it (the profile folder).
struct Folders
{
    QString DocumentsDir;
    QString DesktopDir;
    QString ProfileDownloadsDir;
    QString DocumentsDownloadsDir;
    QString AppDataRoot;
    // The per-user data folder that holds the settings file: AppDataRoot/Dunmarrow/KELV.
    QString AppDataDir;
    // The profile's Downloads folder if it exists, else the one inside Documents if that
    // exists, else the Documents folder itself.
    QString DefaultDownloadDir;
};

// The folders of the user running the program: Documents, Desktop and Downloads from
// QStandardPaths, and as the application-data root the generic configuration folder
// (~/.config), so the per-user data folder is ~/.config/Dunmarrow/KELV. See InitFoldersFrom.
Folders InitFolders();

// The folders derived from the folders the desktop reports; an empty desktopDir or
// downloadsDir is one it does not report. Creates AppDataDir with its missing parents; a
// failure to do so is not reported, since the settings then fall back to their defaults. An
// empty appDataRoot makes AppDataDir the relative path Dunmarrow/KELV, under the current
// folder. Throws KelvError("Path is empty") for an empty documentsDir, whose parent cannot be
// taken; nothing is created then.
Folders InitFoldersFrom(const QString &documentsDir, const QString &appDataRoot,
                        const QString &desktopDir = QString(), const QString &downloadsDir = QString());

// The same folders as InitFolders, for a program that only reads the settings: nothing is
// created.
Folders StandardFolders();

// Joins two path parts: an empty part yields the other, a rooted second part yields itself,
// and otherwise the parts are joined with one "/" (none added when the first ends with one).
// Throws KelvError("Invalid characters in path") when either part holds a NUL character, the
// one character a Linux path cannot hold.
QString JoinPath(QStringView first, QStringView second);

// The folder the PDF export writes into, from the export folder as the user typed it: a
// leading "~/" (or a lone "~") stands for homeDir, as in a shell, and an empty text for the
// Desktop folder, its default. Any other text is taken as it is.
QString ExportFolder(const QString &exportDir, const QString &desktopDir, const QString &homeDir);
