// The output commands, which hand the downstream list to the printer, a PDF file or the
// clipboard.
#include "gui/ui/MainWindow.h"

#include "core/index/SnpGrid.h"
#include "core/text/ClipboardBlock.h"
#include "core/text/OutputTexts.h"
#include "gui/output/PdfExport.h"
#include "gui/output/Printing.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Shell.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>

void MainWindow::MMFilePrintClick()
{
    const GridPicture picture = PictureOf(*m_tmsGrid);
    // HowToPrint chooses from the grid: nothing to print, ask first, or print straight away.
    // Completion is reported only when the user was asked first.
    const PrintStart start = HowToPrint(*picture.grid);
    if (start == PrintStart::NothingToPrint) {
        Dialogs::Information(this, tr("No records to print!"));
        return;
    }
    const bool confirm = start == PrintStart::AskFirst;
    if (confirm && !Dialogs::Question(this, PrintQuestion(picture.grid->RowCount(), m_values.userFormatSettings), true))
        return;
    if (PrintGrid(this, picture, m_edSNP->text()) == OutputOutcome::Done && confirm)
        Dialogs::Information(this, tr("Print operation completed"));
}

void MainWindow::bPrintClick()
{
    // Goes through the action, so the button and the menu item run one handler. The focus then
    // returns to the result grid.
    m_MMFilePrint->trigger();
    m_tmsGrid->setFocus();
}

void MainWindow::bExportClick()
{
    // ExportFolder picks from the configured export folder, the desktop and the home folder.
    const QString exportFolder =
        ExportFolder(m_values.settings.ExportDir, m_values.folders.DesktopDir, QDir::homePath());
    const QString path = ExportPath(exportFolder);
    // Anything but a finished export ends here.
    if (ExportGrid(this, PictureOf(*m_tmsGrid), m_edSNP->text(), path) != OutputOutcome::Done)
        return;
    // With the box ticked the PDF opens at once; otherwise the user is asked.
    if (openPdfFilesTicked() || Dialogs::Question(this, tr("Data export complete\rOpen .pdf file?")))
        Shell::OpenFile(path);
}

bool MainWindow::openPdfFilesTicked() const
{
    // Uses the connected box reader when one is set, else the saved OpenPDF setting.
    return m_openPdfFilesBox ? m_openPdfFilesBox() : m_values.settings.OpenPDF;
}

void MainWindow::MMEditCopyClick()
{
    // The downstream list goes to the clipboard as one block of text.
    QGuiApplication::clipboard()->setText(ClipboardBlock(m_resultGrid));
}
