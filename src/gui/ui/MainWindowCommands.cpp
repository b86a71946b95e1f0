// The main menu: one block per command, which creates the menu item, names it, connects it to
// its handler and, for an output command, puts it in the output-command group.
#include "gui/ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenu *MainWindow::addMenu(const char *name, const QString &caption)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *MainWindow::addCommand(QMenu *menu, const char *name, const QString &caption, Handler handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    return action;
}

void MainWindow::createFileActions()
{
    QMenu *file = addMenu("MMFile", QStringLiteral("&File"));
    addCommand(file, "MMFileOpen", QStringLiteral("&Open"), &MainWindow::MMFileOpenClick);
    m_outputCommands.add(addCommand(file, "MMFilePrint", QStringLiteral("&Print"), &MainWindow::MMFilePrintClick));
    addCommand(file, "MMFileExit", QStringLiteral("e&Xit"), &MainWindow::MMFileExitClick);
}

void MainWindow::createEditActions()
{
    QMenu *edit = addMenu("MMEdit", QStringLiteral("&Edit"));
    addCommand(edit, "MMEditReset", QStringLiteral("&Reset Form"), &MainWindow::MMEditResetClick);
    addCommand(edit, "MMEditFind", QStringLiteral("&Find SNP"), &MainWindow::MMEditFindClick);
    m_outputCommands.add(addCommand(edit, "MMEditCopy", QStringLiteral("&Copy to clipboard"), &MainWindow::MMEditCopyClick));
    addCommand(edit, "MMEditSettings", QStringLiteral("&Settings"), &MainWindow::MMEditSettingsClick);
}

void MainWindow::createHelpActions()
{
    QMenu *help = addMenu("MMHelp", QStringLiteral("&Help"));
    // Start-up may change the caption to "&Help File".
    m_MMHelpContents = addCommand(help, "MMHelpContents", QStringLiteral("&User Manual"), &MainWindow::MMHelpContentsClick);
    addCommand(help, "MMHelpAbout", QStringLiteral("&About"), &MainWindow::MMHelpAboutClick);
}
