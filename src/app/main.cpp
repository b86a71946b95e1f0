#include "gui/ui/AppWindows.h"
#include "gui/ui/UserLanguage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KELV"));
    QApplication::setOrganizationName(QStringLiteral("Dunmarrow"));
    // Ties the windows to the installed menu entry kelv.desktop, its name and its icon.
    QApplication::setDesktopFileName(QStringLiteral("kelv"));

    // Texts in the language of the user's locale, where KELV has a catalogue of it; before any
    // window exists, so that every caption is made in that language.
    const UserLanguage language{QLocale()};

    // The event loop runs the start-up sequence, then shows the main window.
    AppWindows windows;
    return app.exec();
}
