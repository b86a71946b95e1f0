// Lookup, reset and find: the commands that fill the details panel and the result grid.
#include "gui/ui/MainWindow.h"

#include "core/index/ColumnTitles.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "gui/platform/Dialogs.h"
#include "core/text/StatusTexts.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// The row that the index grid's view scrolls to the top on each reset.
constexpr int kResetTopRow = 4;

} // namespace

// Looks up the entry box's text, and an empty entry does nothing. A match fills the details from
// its index row, fills the result grid with its haplogroup's downstream list, brings that grid to
// the front and enables the output commands.
void MainWindow::DoIt()
{
    const QString entry = m_edSNP->text();
    if (entry.isEmpty())
        return;
    // Row 0 means no match. Data rows start at 1, which is why counts here take RowCount() - 1.
    const int row = FindSnpRow(m_indexGrid, entry, m_loadedIndex.Lookup());
    if (row == 0) {
        Dialogs::Information(this, tr("No match found"));
        // The focus stays in the entry box, where the user types the next name.
        ResetForm();
        return;
    }
    m_lblHaplo->setText(tr("Haplogroup: ") + m_indexGrid.Cells(SnpColumn::Haplogroup, row));
    m_lblNames->setText(tr("Other names: ") + m_indexGrid.Cells(SnpColumn::OtherNames, row));
    m_lblRSnumber->setText(tr("rs number: ") + m_indexGrid.Cells(SnpColumn::RsNumber, row));
    m_lblLocation->setText(tr("Location: ") + m_indexGrid.Cells(SnpColumn::Location, row));
    m_lblMutation->setText(tr("Mutation: ") + m_indexGrid.Cells(SnpColumn::Mutation, row));

    const QString haplogroup = m_indexGrid.Cells(SnpColumn::Haplogroup, row);
    // Kept for Compare With, which is handed it.
    m_lastLookedUpHaplogroup = haplogroup;
    FillDownstreamList(m_indexGrid, m_resultGrid, haplogroup, m_loadedIndex.Lookup());
    bringToFront(m_tmsGrid);
    m_resultGrid.SetSortColumn(ColumnIndex(SnpColumn::Haplogroup));
    // A new list starts at its top, where the looked-up SNP's own haplogroup is.
    m_tmsGrid->SelectRows(1, 1);
    m_tmsGrid->SetTopRow(1);
    m_outputCommands.setEnabled(true);
    // The title row is not counted: a result grid of 12 rows shows SNP Count: 11.
    m_lblRecCount->setText(tr("SNP Count: ") + QString::number(m_resultGrid.RowCount() - 1));
    // The result grid was just refilled, so the titles are written again.
    SetColumnTitles();
    m_treePanel->showLookedUp(row);
    m_tmsGrid->setFocus();
}

// Undoes a lookup: it clears the details and the tree's mark, brings the index grid to the front
// with its entry count, disables the output commands, and empties and focuses the entry box.
void MainWindow::ResetForm()
{
    for (QLabel *detail : {m_lblHaplo, m_lblNames, m_lblRSnumber, m_lblLocation, m_lblMutation})
        detail->clear();
    m_lblRecCount->setText(RecordsText(m_indexGrid.RowCount() - 1, m_values.userFormatSettings));
    bringToFront(m_tmsGridSNP);
    m_tmsGridSNP->SetTopRow(kResetTopRow);
    m_outputCommands.setEnabled(false);
    m_treePanel->clearLookedUp();
    m_edSNP->clear();
    m_edSNP->setFocus();
}

void MainWindow::MMEditResetClick()
{
    ResetForm();
}

void MainWindow::bResetClick()
{
    // Goes through the action, so the button runs the same handler as the menu item and Alt+R.
    m_MMEditReset->trigger();
}

// Both grids fill the same area; the one in front is the one the user sees, and the only one
// that Tab or a click can give the focus to.
void MainWindow::bringToFront(SnpGridView *grid)
{
    SnpGridView *behind = grid == m_tmsGrid ? m_tmsGridSNP : m_tmsGrid;
    behind->setFocusPolicy(Qt::NoFocus);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->raise();
}

void MainWindow::SetColumnTitles()
{
    WriteColumnTitles(m_indexGrid);
    WriteColumnTitles(m_resultGrid);
}

void MainWindow::MakeColumnsReadOnly()
{
    for (SnpGrid *grid : {&m_resultGrid, &m_indexGrid}) {
        for (int column = 0; column < kSnpColumnCount; ++column)
            grid->SetColumnReadOnly(column, true);
    }
}

void MainWindow::lookUpSelectedRow(SnpGridView *grid)
{
    // Unlike lookUpAsTyped, this calls DoIt directly rather than triggering the lookup command.
    m_edSNP->setText(grid->grid().Cells(SnpColumn::Snp, grid->selectedRow()));
    DoIt();
}

void MainWindow::lookUpAsTyped(const QString &snp)
{
    m_edSNP->setText(snp);
    m_lookUpCommand->trigger();
}

void MainWindow::MMEditFindClick()
{
    // Cleared first, so the query box opens empty. A cancelled or empty query leaves it cleared.
    m_values.findText.clear();
    QString text = m_values.findText;
    if (!Dialogs::InputQuery(this, tr("Look up SNPs"), tr("Enter SNP (or portion): "), text)
        || text.isEmpty())
        return;
    m_values.findText = text;
    // The bracket spans the reset and the search over the index grid, and ends with the scope.
    UpdateBracket bracket(m_indexGrid);
    // The reset brings the index grid to the front, where a match is then selected.
    ResetForm();
    const CellRef match = m_indexGrid.FindFirst(m_values.findText);
    if (!match.isValid()) {
        Dialogs::Information(this, tr("%1 not found").arg(m_values.findText));
    } else {
        m_tmsGridSNP->SelectRows(match.row, match.row);
        m_tmsGridSNP->SetTopRow(match.row);
        m_tmsGridSNP->setFocus();
    }
}

void MainWindow::findNext()
{
    // Continues the search that Edit | Find started in the index grid. Unlike that command, it
    // leaves the focus where it is.
    const CellRef match = m_indexGrid.FindNext();
    if (!match.isValid()) {
        Dialogs::Information(this, tr("No more matches"));
        return;
    }
    m_tmsGridSNP->SelectRows(match.row, match.row);
    m_tmsGridSNP->SetTopRow(match.row);
}
