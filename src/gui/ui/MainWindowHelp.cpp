// Help | User Manual (or Help File) and Help | About.
#include "gui/ui/MainWindow.h"

#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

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

// The manual in the first of the locale's languages that has one (kelv.de.pdf beside the
// executable for German), else the English kelv.pdf. English, wherever it comes in that
// order, ends the search: an English user with German as a later choice reads English.
QString MainWindow::manualPath() const
{
    for (const QString &uiLanguage : QLocale().uiLanguages()) {
        const QString language = uiLanguage.section(u'-', 0, 0);
        if (language == u"en")
            break;
        const QString translated = helpFilePath(QStringLiteral(".%1.pdf").arg(language));
        if (isFile(translated))
            return translated;
    }
    return helpFilePath(QStringLiteral(".pdf"));
}

void MainWindow::chooseHelpCaption()
{
    if (isFile(helpFilePath(QStringLiteral(".chm"))))
        m_MMHelpContents->setText(tr("&Help File"));
    else if (isFile(manualPath()))
        m_MMHelpContents->setText(tr("&User Manual"));
}

void MainWindow::MMHelpContentsClick()
{
    const QString chm = helpFilePath(QStringLiteral(".chm"));
    const QString pdf = manualPath();
    if (isFile(chm))
        Shell::OpenFile(chm);
    else if (isFile(pdf))
        Shell::OpenFile(pdf);
    else
        Dialogs::Information(this, tr("See companion file %1").arg(QFileInfo(pdf).fileName()));
}

void MainWindow::MMHelpAboutClick()
{
    emit aboutRequested();
}
