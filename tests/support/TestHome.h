#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <optional>

// A home folder of the test's own, made the user's home for as long as it lives: HOME and
// the XDG base folders point into it, so the desktop's folders and the settings file
// (~/.config/Dunmarrow/KELV/kelv.ini) are the test's. The real home is never touched, and
// the environment is restored when the home goes.
class TestHome
{
public:
    enum class Folders { Standard, None };

    // Standard: with the Documents, Downloads and Desktop folders; None: an empty home.
    explicit TestHome(Folders folders = Folders::Standard);
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    QString path(const QString &relative = QString()) const;
    QString downloads() const;
    QString iniPath() const;

    // Copies an index file into the Downloads folder, by default the bundled one.
    void installIndex(const QString &source = QStringLiteral(KELV_BUNDLED_INDEX),
                      const QString &name = QStringLiteral("SNP-Index.csv")) const;
    // Settings that keep the start message away, for tests that are not about it.
    void writeQuietSettings() const;
    // Writes the desktop's user-folder file (~/.config/user-dirs.dirs), lines such as
    // XDG_DOWNLOAD_DIR="$HOME/Téléchargements".
    void writeUserDirs(const QByteArray &lines) const;

private:
    static constexpr std::array<const char *, 5> kVariables = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                               "XDG_CACHE_HOME", "XDG_STATE_HOME"};

    QTemporaryDir m_dir;
    std::array<std::optional<QByteArray>, kVariables.size()> m_previous;
};
