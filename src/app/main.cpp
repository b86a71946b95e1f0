#include "gui/ui/AppWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KELV"));
    QApplication::setOrganizationName(QStringLiteral("Dunmarrow"));
    // Ties the windows to the installed menu entry kelv.desktop, its name and its icon.
    QApplication::setDesktopFileName(QStringLiteral("kelv"));

    // The event loop runs the start-up sequence, then shows the main window.
    AppWindows windows;
    return app.exec();
}
