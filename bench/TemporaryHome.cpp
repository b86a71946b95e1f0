/*
 * Swaps HOME for a fresh temporary folder while the object lives, after preparing it with
 * Documents, Downloads and Desktop, a copy of the given index and a settings file. The destructor
 * puts the old HOME back, and the folder itself is removed with the QTemporaryDir member.
 */
#include "TemporaryHome.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <stdexcept>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    // mkpath creates missing parent folders, such as .config/Dunmarrow/KELV, before the file is
    // opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

TemporaryHome::TemporaryHome(const QString &indexFile)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary home folder");
    // The standard folders follow HOME only while no XDG variable points elsewhere.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR",
                                 "XDG_DOWNLOAD_DIR", "XDG_DESKTOP_DIR"})
        qunsetenv(variable);
    m_previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_dir.path()));

    const QDir home(m_dir.path());
    for (const char *folder : {"Documents", "Downloads", "Desktop"})
        home.mkpath(QLatin1String(folder));
    const QString installed = home.filePath(QStringLiteral("Downloads/SNP-Index.csv"));
    // QFile::copy refuses an existing target, and the new folder has none.
    if (!QFile::copy(indexFile, installed))
        throw std::runtime_error("cannot copy " + indexFile.toStdString() + " to " + installed.toStdString());
    writeFile(home.filePath(QStringLiteral(".config/Dunmarrow/KELV/kelv.ini")), "[Settings]\nShowMessage=0\n");
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_previousHome);
}
