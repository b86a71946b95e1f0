#pragma once

#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A home folder of the test's own, with Documents, Downloads and Desktop, made the user's
// home for as long as it lives. The real home and XDG settings are never touched.
class TestHome
{
public:
    TestHome()
    {
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR",
                                     "XDG_DOWNLOAD_DIR", "XDG_DESKTOP_DIR"})
            qunsetenv(variable);
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", m_dir.path().toLocal8Bit());
        QDir home(m_dir.path());
        for (const char *folder : {"Documents", "Downloads", "Desktop"})
            home.mkpath(QLatin1String(folder));
    }
    ~TestHome() { qputenv("HOME", m_previousHome); }

    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
    }
    QString downloads() const { return path(QStringLiteral("Downloads")); }
    QString iniPath() const { return path(QStringLiteral(".config/Dunmarrow/KELV/kelv.ini")); }

    // Copies an index file into the Downloads folder, by default the bundled one.
    void installIndex(const QString &source = QStringLiteral(KELV_BUNDLED_INDEX),
                      const QString &name = QStringLiteral("SNP-Index.csv")) const
    {
        QVERIFY(QFile::copy(source, QDir(downloads()).filePath(name)));
    }

    // Writes a file of the given text, creating its folder.
    static void writeFile(const QString &filePath, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Settings that keep the start message away, for tests that are not about it.
    void writeQuietSettings() const { writeFile(iniPath(), "[Settings]\nShowMessage=0\n"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};

// Answers the program's dialogs and records what they showed and what was handed to the
// desktop, for as long as it lives.
class ScriptedDialogs
{
public:
    ScriptedDialogs()
    {
        Dialogs::SetScript(&script);
        Shell::SetRecorder(&opened);
    }
    ~ScriptedDialogs()
    {
        Dialogs::SetScript(nullptr);
        Shell::SetRecorder(nullptr);
    }

    QStringList shown(ShownDialog::Kind kind) const { return script.textsOf(kind); }

    DialogScript script;
    QStringList opened;
};
