#include "gui/config/SettingsForm.h"
#include "gui/ui/AboutBox.h"
#include "gui/ui/MainWindow.h"
#include "gui/ui/ShowModeless.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KELV"));
    QApplication::setOrganizationName(QStringLiteral("Dunmarrow"));

    // The windows are created in this order and live until the event loop ends.
    MainWindow mainForm;
    SettingsForm setForm;
    AboutBox aboutBox;
    QObject::connect(&mainForm, &MainWindow::settingsRequested, &setForm, [&setForm] { ShowModeless(&setForm); });
    QObject::connect(&mainForm, &MainWindow::aboutRequested, &aboutBox, [&aboutBox] { ShowModeless(&aboutBox); });

    mainForm.show();
    return app.exec();
}
