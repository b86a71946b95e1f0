#pragma once

#include <QString>

// What lies at a path, for a program about to read it as a file. Symbolic links count by
// their target; one that leads nowhere is Missing, one that leads back to itself LinkLoop.
enum class PathKind { Missing, File, Folder, Pipe, LinkLoop, Other };

// Never opens the path, so a named pipe cannot block the caller. A path that cannot be
// examined at all (an unreadable folder on the way, say) counts as Missing.
PathKind KindOfPath(const QString &path);

// What an open file descriptor refers to; Missing when it cannot be examined.
PathKind KindOfOpenFile(int fd);

// For a path that is there but is no file: "It is a folder", "It is a named pipe" and so on.
QString NotAFileReason(PathKind kind);
