// The window's commands, one QAction each: the caption, the enabled state and the handler.
// A menu item is the action itself; a button stands for one (addButton); the key handler
// triggers them. The menu items show no shortcut keys: the keys are FormKeyDown's.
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
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    if (menu)
        menu->addAction(action);
    return action;
}

// An output command: enabled by a successful lookup, disabled by every reset.
QAction *MainWindow::addOutputCommand(QMenu *menu, const char *name, const QString &caption, Handler handler)
{
    QAction *action = addCommand(menu, name, caption, handler);
    m_outputCommands.add(action);
    return action;
}

void MainWindow::createCommands()
{
    QMenu *file = addMenu("MMFile", tr("&File"));
    addCommand(file, "MMFileOpen", tr("&Open"), &MainWindow::MMFileOpenClick);
    addCommand(file, "MMFileUpdate", tr("&Update Index…"), &MainWindow::MMFileUpdateClick);
    addCommand(file, "MMFileCompare", tr("Co&mpare With…"), &MainWindow::MMFileCompareClick);
    m_MMFilePrint = addOutputCommand(file, "MMFilePrint", tr("&Print"), &MainWindow::MMFilePrintClick);
    m_MMFileExit = addCommand(file, "MMFileExit", tr("e&Xit"), &MainWindow::MMFileExitClick);

    QMenu *edit = addMenu("MMEdit", tr("&Edit"));
    m_MMEditReset = addCommand(edit, "MMEditReset", tr("&Reset Form"), &MainWindow::MMEditResetClick);
    addCommand(edit, "MMEditFind", tr("&Find SNP"), &MainWindow::MMEditFindClick);
    addOutputCommand(edit, "MMEditCopy", tr("&Copy to clipboard"), &MainWindow::MMEditCopyClick);
    addCommand(edit, "MMEditSettings", tr("&Settings"), &MainWindow::MMEditSettingsClick);
    addCommand(edit, "MMEditTestResults", tr("&Test Results…"), &MainWindow::MMEditTestResultsClick);

    QMenu *view = addMenu("MMView", tr("&View"));
    m_MMViewTree = addCommand(view, "MMViewTree", tr("Haplogroup &Tree"), &MainWindow::MMViewTreeClick);
    m_MMViewTree->setCheckable(true);

    QMenu *help = addMenu("MMHelp", tr("&Help"));
    // Start-up may change the caption to "&Help File".
    m_MMHelpContents = addCommand(help, "MMHelpContents", tr("&User Manual"), &MainWindow::MMHelpContentsClick);
    addCommand(help, "MMHelpAbout", tr("&About"), &MainWindow::MMHelpAboutClick);

    // Commands with no menu item: Export has only its button, the lookup and Find next only
    // their keys.
    m_exportCommand = addOutputCommand(nullptr, "exportCommand", tr("e&Xport"), &MainWindow::bExportClick);
    m_lookUpCommand = addCommand(nullptr, "lookUpCommand", QString(), &MainWindow::DoIt);
    m_findNextCommand = addCommand(nullptr, "findNextCommand", QString(), &MainWindow::findNext);
}
