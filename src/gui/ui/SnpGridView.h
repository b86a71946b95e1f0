#pragma once

#include "core/index/SnpGrid.h"
#include "gui/grid/CellLayout.h"
#include "gui/grid/GridPicture.h"

#include <QTableView>

#include <array>
#include <functional>

class SnpGridModel;

// A grid of the main window: a QTableView over an SnpGrid with the grid's look (title row
// as header, the current column's title shown as selected while the grid has the focus,
// row height 32, bands, whole-row selection, no editing, no column resizing)
// and its commands: the selected row, the top row, and Enter and double-click reported to
// the window. The selected row is kept across model resets, as the grid's own state: after
// a shorter list it may lie beyond the last row, where its cells read as empty.
class SnpGridView : public QTableView
{
    Q_OBJECT

public:
    // The room left and right of a cell's text.
    static constexpr int kTextMargin = kCellTextMargin;

    // wordWrap is read whenever a cell is drawn; titleRowHeight gives the height of the
    // result grid's title row, which sizes the titles of both grids.
    SnpGridView(SnpGrid &grid, GridKind kind, std::function<bool()> wordWrap,
                std::function<double()> titleRowHeight, QWidget *parent = nullptr);

    SnpGrid &grid() const { return m_grid; }
    GridKind kind() const { return m_kind; }
    CellLayout layoutFor(int column, int row, CellState state) const;

    int selectedRow() const { return m_selectedRow; }
    void SelectRows(int fromRow, int toRow);
    // Scrolls so that the row is the first one shown below the titles, as far as the grid
    // can scroll; the row is first limited to 1 .. RowCount - 1.
    void SetTopRow(int row);
    int TopRow() const;
    int titleRowHeight() const;
    // The height of a row: the title row's, or the one height all data rows share.
    int RowHeights(int row) const;
    // The current cell while the grid has the keyboard focus; otherwise no cell.
    CellRef focusedCell() const;

    // Widths as computed, in single precision; a negative width is stored as 0.
    void SetColWidths(int column, float width);
    float colWidth(int column) const;

    friend GridPicture PictureOf(const SnpGridView &view);

signals:
    void gridEnterPressed(SnpGridView *grid);
    void gridDoubleClicked(SnpGridView *grid);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void repaintTitles();
    void applySelectedRow();
    void applyTopRow();
    void onSelectionChanged();

    SnpGrid &m_grid;
    SnpGridModel *m_model;
    GridKind m_kind;
    std::function<bool()> m_wordWrap;
    std::function<double()> m_titleRowHeight;
    int m_selectedRow = 1;
    int m_pendingTopRow = 0;
    bool m_applyingSelection = false;
    std::array<float, 6> m_columnWidths{};
};

// The grid view as it looks now: the selected row, the focused cell, the WordWrap setting and
// the title row's height are taken at this moment, so that a message box shown later, which
// takes the focus away, does not change how the cells are drawn, and the pages may be laid out
// on other threads.
GridPicture PictureOf(const SnpGridView &view);
