/*
 * Creates a temporary folder and points HOME and the XDG base variables into it. It keeps each
 * variable's previous value, or notes that it was absent, so the destructor can put back exactly
 * what was there.
 */
#include "support/TestHome.h"

#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>

TestHome::TestHome(Folders folders)
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary home: %s", qPrintable(m_dir.errorString()));
    // These paths follow the order of kVariables: HOME gets the folder itself, and each XDG
    // variable gets its usual subfolder, e.g. XDG_CONFIG_HOME gets <home>/.config.
    const QStringList values = {path(), path(QStringLiteral(".config")), path(QStringLiteral(".local/share")),
                                path(QStringLiteral(".cache")), path(QStringLiteral(".local/state"))};
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        // An unset variable leaves its m_previous slot empty, so the destructor unsets the
        // variable instead of setting it to an empty value.
        if (qEnvironmentVariableIsSet(kVariables[i]))
            m_previous[i] = qgetenv(kVariables[i]);
        qputenv(kVariables[i], QFile::encodeName(values[int(i)]));
    }
    if (folders == Folders::Standard) {
        QDir home(path());
        for (const char *folder : {"Documents", "Downloads", "Desktop"})
            home.mkpath(QLatin1String(folder));
    }
}

TestHome::~TestHome()
{
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        if (m_previous[i])
            qputenv(kVariables[i], *m_previous[i]);
        else
            qunsetenv(kVariables[i]);
    }
}

QString TestHome::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString TestHome::downloads() const
{
    return path(QStringLiteral("Downloads"));
}

QString TestHome::iniPath() const
{
    return path(QStringLiteral(".config/Dunmarrow/KELV/kelv.ini"));
}

void TestHome::installIndex(const QString &source, const QString &name) const
{
    const QString target = QDir(downloads()).filePath(name);
    // QFile::copy does not overwrite an existing file, so installing twice under the same name is
    // fatal.
    if (!QFile::copy(source, target))
        qFatal("cannot copy %s to %s", qPrintable(source), qPrintable(target));
}

void TestHome::writeQuietSettings() const
{
    writeFile(iniPath(), "[Settings]\nShowMessage=0\n");
}

void TestHome::writeUserDirs(const QByteArray &lines) const
{
    writeFile(path(QStringLiteral(".config/user-dirs.dirs")), lines);
}
