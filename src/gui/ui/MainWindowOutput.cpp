// The output commands that hand the downstream list to other programs.
#include "gui/ui/MainWindow.h"

#include "core/text/ClipboardBlock.h"

#include <QClipboard>
#include <QGuiApplication>

void MainWindow::MMEditCopyClick()
{
    QGuiApplication::clipboard()->setText(ClipboardBlock(m_resultGrid));
}
