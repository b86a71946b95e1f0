#include "gui/ui/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

UserLanguage::UserLanguage(const QLocale &locale, const QString &catalogueFolder)
{
    if (!m_kelv.load(locale, QStringLiteral("kelv"), QStringLiteral("_"), catalogueFolder))
        return;
    m_kelvInstalled = QCoreApplication::installTranslator(&m_kelv);
    // Qt's catalogue of the language KELV's catalogue is in, not of the locale's first
    // language, which may be one KELV has no catalogue of.
    const QLocale catalogueLocale(m_kelv.language());
    if (m_qt.load(catalogueLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

UserLanguage::~UserLanguage()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_kelvInstalled)
        QCoreApplication::removeTranslator(&m_kelv);
}

QString UserLanguage::CatalogueFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}
