// Help | User Manual (or Help File) and Help | About.
#include "gui/ui/MainWindow.h"

#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

QString MainWindow::helpFilePath(const QString &extension) const
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    QString name = executable.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return executable.absoluteDir().filePath(name + extension);
}

void MainWindow::chooseHelpCaption()
{
    if (isFile(helpFilePath(QStringLiteral(".chm"))))
        m_MMHelpContents->setText(QStringLiteral("&Help File"));
    else if (isFile(helpFilePath(QStringLiteral(".pdf"))))
        m_MMHelpContents->setText(QStringLiteral("&User Manual"));
}

void MainWindow::MMHelpContentsClick()
{
    const QString chm = helpFilePath(QStringLiteral(".chm"));
    const QString pdf = helpFilePath(QStringLiteral(".pdf"));
    if (isFile(chm))
        Shell::OpenFile(chm);
    else if (isFile(pdf))
        Shell::OpenFile(pdf);
    else
        Dialogs::Information(this, QStringLiteral("See companion file ") + QFileInfo(pdf).fileName());
}

void MainWindow::MMHelpAboutClick()
{
    emit aboutRequested();
}
