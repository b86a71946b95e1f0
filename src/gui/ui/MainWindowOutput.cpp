// The output commands that hand the downstream list to other programs.
#include "ui/MainWindow.h"

#include "text/ClipboardBlock.h"

#include <QClipboard>
#include <QGuiApplication>

void MainWindow::MMEditCopyClick()
{
    QGuiApplication::clipboard()->setText(ClipboardBlock(m_resultGrid));
}
