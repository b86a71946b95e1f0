/*
 * Swaps a downloaded file in as the index file while keeping the old one. ReplaceIndexFile() first
 * gives the old file a second, dated name through keepUnder(), trying copy numbers from 1 upward
 * until one is free. It then renames the download over the index name; if the rename fails, the
 * kept name is removed again. SameBytes() tells a caller whether a download differs from the
 * present index at all.
 */
#include "gui/update/IndexReplacement.h"

#include "core/KelvError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Bounds the search for a free name; past this count ReplaceIndexFile() throws instead of going
// on.
constexpr int kMostCopiesADay = 1000;
// SameBytes() reads one MiB from each file per round.
constexpr qint64 kCompareChunk = qint64(1) << 20;

std::filesystem::path nativePath(const QString &path)
{
    // Goes through Qt's file name encoding, so the std::filesystem calls see the same bytes that
    // QFile would use.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString reasonOf(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

// A second name for the index file's bytes that never replaces a file already there: a hard
// link, which costs no space, or a copy where the file system has no links.
std::error_code keepUnder(const std::filesystem::path &index, const std::filesystem::path &kept)
{
    std::error_code error;
    std::error_code ignored;
    // An existing name comes back as file_exists and nothing is copied, so the caller moves on to
    // the next number.
    std::filesystem::create_hard_link(index, kept, error);
    if (error && error != std::errc::file_exists) {
        error.clear();
        // With copy_options::none an existing target fails with file_exists instead of being
        // overwritten.
        std::filesystem::copy_file(index, kept, std::filesystem::copy_options::none, error);
        // A copy cut short by a full disk is no copy.
        if (error && error != std::errc::file_exists)
            std::filesystem::remove(kept, ignored);
    }
    return error;
}

} // namespace

QString KeptCopyName(const QString &indexFileName, const QDate &lastChange, int copy)
{
    const QFileInfo index(indexFileName);
    // completeBaseName keeps everything before the last dot, so "a.b.csv" becomes
    // "a.b.2015-06-01.csv".
    QString dated = index.completeBaseName() + u'.' + lastChange.toString(QStringLiteral("yyyy-MM-dd"));
    if (copy > 1)
        dated += u'-' + QString::number(copy);
    // A name without a suffix gets no trailing dot: "index" becomes "index.2015-06-01".
    return index.suffix().isEmpty() ? dated : dated + u'.' + index.suffix();
}

QString ReplaceIndexFile(const QString &indexPath, const QString &downloadedPath)
{
    const QFileInfo index(indexPath);
    QString keptPath;
    if (index.exists()) {
        // The copy is named after the date of the old file's last change, not after today.
        const QDate lastChange = index.lastModified().date();
        // Stops at the first number that keepUnder() could take; file_exists moves on to the next
        // number, and any other error throws.
        for (int copy = 1; keptPath.isEmpty(); ++copy) {
            if (copy > kMostCopiesADay)
                throw KelvError(QCoreApplication::translate("IndexReplacement", "Cannot keep a copy of \"%1\": too many copies of that day").arg(indexPath));
            const QString candidate = index.dir().filePath(KeptCopyName(index.fileName(), lastChange, copy));
            const std::error_code error = keepUnder(nativePath(indexPath), nativePath(candidate));
            if (!error)
                keptPath = candidate;
            else if (error != std::errc::file_exists)
                throw KelvError(QCoreApplication::translate("IndexReplacement", "Cannot keep a copy of \"%1\": %2").arg(indexPath, reasonOf(error)));
        }
    }
    // The index file keeps who may read it; a first one gets the usual rights of a new file.
    QFile::setPermissions(downloadedPath, index.exists() ? index.permissions()
                                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                               | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(nativePath(downloadedPath), nativePath(indexPath), error);
    if (error) {
        // Removing the kept name leaves the old index only under its own name, as it was before
        // the call.
        if (!keptPath.isEmpty())
            QFile::remove(keptPath);
        throw KelvError(QCoreApplication::translate("IndexReplacement", "Cannot replace \"%1\": %2").arg(indexPath, reasonOf(error)));
    }
    return keptPath;
}

bool SameBytes(const QString &path, const QString &otherPath)
{
    QFile file(path);
    QFile other(otherPath);
    // Differing sizes, or a file that cannot be opened, count as different, so a missing index
    // never matches.
    if (!file.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) || file.size() != other.size())
        return false;
    while (!file.atEnd()) {
        // Equal sizes make both reads return the same length each round, and the first chunk that
        // differs ends the comparison.
        if (file.read(kCompareChunk) != other.read(kCompareChunk))
            return false;
    }
    return true;
}
