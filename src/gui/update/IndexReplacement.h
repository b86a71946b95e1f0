#pragma once

#include <QDate>
#include <QString>

// The name under which a replaced index is kept beside the new one: the index file's own
// name with the date of its last change before the extension ("SNP-Index.csv" kept on
// 2015-06-01 becomes "SNP-Index.2015-06-01.csv"); from the second copy of one day on, a
// number follows the date ("SNP-Index.2015-06-01-2.csv").
QString KeptCopyName(const QString &indexFileName, const QDate &lastChange, int copy = 1);

// Makes the downloaded file the index file. The previous index file, where there is one, is
// kept beside it under the first free KeptCopyName for its last change, never in place of an
// earlier copy; then the download takes the index file's name in one rename, so that the name
// always holds a whole index. Returns the kept copy's path, empty when there was no previous
// file. Throws KelvError, with the files as they were, when either step fails.
QString ReplaceIndexFile(const QString &indexPath, const QString &downloadedPath);

// Whether the two files hold the same bytes.
bool SameBytes(const QString &path, const QString &otherPath);
