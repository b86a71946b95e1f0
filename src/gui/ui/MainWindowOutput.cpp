// The output commands, which hand the downstream list to the printer, a PDF file or the
// clipboard.
#include "gui/ui/MainWindow.h"

#include "core/text/ClipboardBlock.h"
#include "gui/output/PdfExport.h"
#include "gui/output/Printing.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>

void MainWindow::MMFilePrintClick()
{
    PrintGrid(this, PictureOf(*m_tmsGrid), m_edSNP->text(), m_values.userFormatSettings);
}

void MainWindow::bPrintClick()
{
    m_MMFilePrint->trigger();
    m_tmsGrid->setFocus();
}

void MainWindow::bExportClick()
{
    const QString exportFolder =
        ExportFolder(m_values.settings.ExportDir, m_values.folders.DesktopDir, QDir::homePath());
    ExportGrid(this, PictureOf(*m_tmsGrid), m_edSNP->text(), exportFolder, openPdfFilesTicked());
}

bool MainWindow::openPdfFilesTicked() const
{
    return m_openPdfFilesBox ? m_openPdfFilesBox() : m_values.settings.OpenPDF;
}

void MainWindow::MMEditCopyClick()
{
    QGuiApplication::clipboard()->setText(ClipboardBlock(m_resultGrid));
}
