// The output commands, which hand the downstream list to the printer, a PDF file or the
// clipboard.
#include "gui/ui/MainWindow.h"

#include "core/text/ClipboardBlock.h"

#include <QClipboard>
#include <QGuiApplication>

void MainWindow::MMFilePrintClick()
{
}

void MainWindow::bPrintClick()
{
}

void MainWindow::bExportClick()
{
}

void MainWindow::MMEditCopyClick()
{
    QGuiApplication::clipboard()->setText(ClipboardBlock(m_resultGrid));
}
