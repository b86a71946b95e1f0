#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The window's texts in the user's language while this object lives: KELV's own catalogue
// (translations/kelv_<language>.qm) and, of the same language, Qt's base catalogue, so that
// standard buttons and file dialogs match the window. With no KELV catalogue for the
// locale's languages nothing is installed and every text stays English; Qt's catalogue alone
// would give English windows with foreign buttons.
class UserLanguage
{
public:
    explicit UserLanguage(const QLocale &locale, const QString &catalogueFolder = CatalogueFolder());
    ~UserLanguage();
    UserLanguage(const UserLanguage &) = delete;
    UserLanguage &operator=(const UserLanguage &) = delete;

    // Where the catalogues lie: the folder translations beside the executable, in the build
    // tree as installed.
    static QString CatalogueFolder();

private:
    QTranslator m_kelv;
    QTranslator m_qt;
    bool m_kelvInstalled = false;
    bool m_qtInstalled = false;
};
