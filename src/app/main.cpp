#include "gui/ui/AppWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KELV"));
    QApplication::setOrganizationName(QStringLiteral("Dunmarrow"));

    AppWindows windows;
    windows.mainForm().show();
    return app.exec();
}
