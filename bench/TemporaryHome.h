#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A home folder of the benchmark's own, made the user's home for as long as it lives: the
// Documents, Downloads and Desktop folders, an index file in Downloads under the name the
// program looks for, and settings that keep the start message away. The real home and its
// settings are never touched.
class TemporaryHome
{
public:
    explicit TemporaryHome(const QString &indexFile);
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};
