/*
 * Builds a main-window grid from a QTableView with its own delegate and its own header. Both paint
 * through PaintCell with a layout from layoutFor, so cells and titles share one look. The selected
 * row is kept in grid numbering in m_selectedRow. applySelectedRow pushes it into the selection
 * model on construction, on SelectRows and after each model reset, and the user's own changes flow
 * back through onSelectionChanged. A requested top row waits in m_pendingTopRow until the view is
 * visible. Keys are filtered so that only navigation stays in the table, and PictureOf takes the
 * drawing state for painting elsewhere.
 */
#include "gui/ui/SnpGridView.h"

#include "core/index/SnpGrid.h"
#include "gui/grid/CellPainter.h"
#include "gui/ui/SnpGridModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr int kRowHeight = 32;

class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(SnpGridView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Model rows are one below grid rows, so the layout is asked for with the grid row.
        const int row = index.row() + 1;
        // Without the focus no cell counts as current, so none is drawn as focused. An invalid
        // index has column and row -1, which match no cell.
        const QModelIndex current = m_view->hasFocus() ? m_view->currentIndex() : QModelIndex();
        const CellState state = CellStateOf(row, option.state & QStyle::State_Selected,
                                            current.column() == index.column(), current.row() == index.row());
        // save and restore keep PaintCell's changes to the painter from reaching the next cell the
        // view paints.
        painter->save();
        PaintCell(*painter, option.rect, index.data().toString(), m_view->layoutFor(index.column(), row, state));
        painter->restore();
    }

private:
    SnpGridView *m_view;
};

class TitleHeader : public QHeaderView
{
public:
    explicit TitleHeader(SnpGridView *view) : QHeaderView(Qt::Horizontal, view), m_view(view) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // The title of the focused cell's column is shown as selected.
        const bool focusedColumn = m_view->hasFocus() && m_view->currentIndex().column() == logicalIndex;
        painter->save();
        // Header sections are numbered as grid columns. The title row is grid row 0, and it is
        // never drawn as selected or as the focused row.
        PaintCell(*painter, rect, model()->headerData(logicalIndex, Qt::Horizontal).toString(),
                  m_view->layoutFor(logicalIndex, 0, CellStateOf(0, false, focusedColumn, false)));
        painter->restore();
    }

private:
    SnpGridView *m_view;
};

// These are the keys the table handles itself; keyPressEvent passes any other key up to the
// window.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

SnpGridView::SnpGridView(SnpGrid &grid, GridKind kind, std::function<bool()> wordWrap,
                         std::function<double()> titleRowHeight, QWidget *parent)
    : QTableView(parent),
      m_grid(grid),
      m_model(new SnpGridModel(grid, this)),
      m_kind(kind),
      m_wordWrap(std::move(wordWrap)),
      m_titleRowHeight(std::move(titleRowHeight))
{
    setHorizontalHeader(new TitleHeader(this));
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    // With no edit triggers, double-click and typing never open an editor; a double-click is
    // reported to the window instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Per-item scrolling makes the vertical scroll bar's value a model row, which applyTopRow
    // relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setAutoFillBackground(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(kRowHeight);
    // A minimum of 0 lets SetColWidths give a column width 0 without the header raising it.
    horizontalHeader()->setMinimumSectionSize(0);

    // A reset clears the selection, so the kept row is applied again afterwards. If the list is
    // now shorter, the row stays stored but is not applied.
    connect(m_model, &QAbstractItemModel::modelReset, this, &SnpGridView::applySelectedRow);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SnpGridView::onSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &SnpGridView::repaintTitles);
    // Applies the initial row 1, which is model row 0, when the grid has any data rows.
    applySelectedRow();
}

CellLayout SnpGridView::layoutFor(int column, int row, CellState state) const
{
    return LayoutForCell(m_kind, column, row, state, m_wordWrap(), m_titleRowHeight());
}

void SnpGridView::SelectRows(int fromRow, int toRow)
{
    // With single selection only one row can be selected, so toRow has no effect.
    Q_UNUSED(toRow);
    m_selectedRow = fromRow;
    applySelectedRow();
}

void SnpGridView::applySelectedRow()
{
    // For example, m_selectedRow 1 is model row 0. A row past the last one is skipped here but
    // stays stored.
    const int modelRow = m_selectedRow - 1;
    if (modelRow < 0 || modelRow >= m_model->rowCount())
        return;
    // Keeps the programmatic change from feeding back into m_selectedRow through
    // onSelectionChanged.
    m_applyingSelection = true;
    // Keeps the current column. When there is no current cell yet, column -1 becomes 0.
    const QModelIndex cell = m_model->index(modelRow, std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_applyingSelection = false;
}

void SnpGridView::onSelectionChanged()
{
    if (m_applyingSelection)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // An empty selection, as after a reset, leaves the last row stored.
    if (!rows.isEmpty())
        m_selectedRow = rows.constFirst().row() + 1;
}

void SnpGridView::SetTopRow(int row)
{
    // For example, RowCount 10 limits the row to 1..9, and an empty grid limits it to 1. Because
    // the row is always at least 1, it never becomes 0, which marks that no row is pending.
    m_pendingTopRow = std::clamp(row, 1, std::max(m_grid.RowCount() - 1, 1));
    applyTopRow();
}

void SnpGridView::applyTopRow()
{
    // A hidden view has no scroll range yet; the row is applied when it is shown.
    if (m_pendingTopRow <= 0 || !isVisible())
        return;
    // Lays out the rows first so that the scroll bar's range covers them; otherwise setValue would
    // be clamped to the old range.
    executeDelayedItemsLayout();
    // With per-item scrolling, value n puts model row n, which is grid row n + 1, at the top.
    verticalScrollBar()->setValue(m_pendingTopRow - 1);
    m_pendingTopRow = 0;
}

void SnpGridView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Queued, so the top row is applied on a later pass of the event loop, after this show event
    // has been handled.
    QMetaObject::invokeMethod(this, [this] { applyTopRow(); }, Qt::QueuedConnection);
}

void SnpGridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The current column's title changes its look with the focus, so the header is repainted on
    // focus in and out.
    repaintTitles();
}

void SnpGridView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    repaintTitles();
}

void SnpGridView::repaintTitles()
{
    horizontalHeader()->viewport()->update();
}

int SnpGridView::TopRow() const
{
    // rowAt(0) is -1 when there are no rows, so TopRow gives 0 then.
    return rowAt(0) + 1;
}

int SnpGridView::titleRowHeight() const
{
    return horizontalHeader()->height();
}

int SnpGridView::RowHeights(int row) const
{
    // Every data row has kRowHeight, because the vertical header uses fixed-size sections.
    return row == 0 ? titleRowHeight() : verticalHeader()->defaultSectionSize();
}

CellRef SnpGridView::focusedCell() const
{
    if (!hasFocus() || !currentIndex().isValid())
        return {};
    // Given in grid numbering: model row r is grid row r + 1.
    return {currentIndex().column(), currentIndex().row() + 1};
}

void SnpGridView::SetColWidths(int column, float width)
{
    // A negative column is ignored.
    if (column < 0)
        return;
    width = std::max(width, 0.0f);
    // Columns beyond the six stored still get a width in the view, but colWidth reads 0 for them.
    if (static_cast<std::size_t>(column) < m_columnWidths.size())
        m_columnWidths[column] = width;
    // Rounded to the nearest pixel, so 80.5 becomes 81. The unrounded width stays in
    // m_columnWidths for PictureOf.
    setColumnWidth(column, static_cast<int>(std::lround(width)));
}

float SnpGridView::colWidth(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= m_columnWidths.size())
        return 0;
    return m_columnWidths[column];
}

void SnpGridView::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Home and Ctrl+End go to the first and the last row, as in any table.
    const bool toFirstOrLastRow = ctrl && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End);
    // Plain navigation keys and Ctrl+Home or Ctrl+End move within the table and stop here. Ctrl
    // with any other navigation key goes on to the window.
    if ((isNavigationKey(event->key()) && !ctrl) || toFirstOrLastRow) {
        QTableView::keyPressEvent(event);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit gridEnterPressed(this);
    // Every other key, Enter included, goes on to the window.
    event->ignore();
}

void SnpGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    // The base class handles the click first, and then the window is told.
    emit gridDoubleClicked(this);
}

void SnpGridView::keyboardSearch(const QString &search)
{
    // Left empty, so typing letters never jumps to a matching row.
    Q_UNUSED(search);
}

// Copies the widths, the heights and the current settings by value, and the layout lambda captures
// values rather than the view. The lambda therefore gives the same result even after the view has
// changed.
GridPicture PictureOf(const SnpGridView &view)
{
    GridPicture picture;
    picture.grid = &view.grid();
    // Reads kSnpColumnCount widths; colWidth gives 0 for any column beyond the six stored.
    for (int column = 0; column < kSnpColumnCount; ++column)
        picture.columnWidths[column] = view.colWidth(column);
    picture.titleRowHeight = view.RowHeights(0);
    picture.rowHeight = view.RowHeights(1);
    const int selectedRow = view.selectedRow();
    const CellRef focused = view.focusedCell();
    picture.layoutOf = [kind = view.m_kind, wordWrap = view.m_wordWrap(), titleRowHeight = view.m_titleRowHeight(),
                        selectedRow, focused](int column, int row) {
        // Selection is compared with the stored row, so the picture marks that row even where the
        // view's own selection could not be applied.
        const CellState state = CellStateOf(row, row == selectedRow, column == focused.column, row == focused.row);
        return LayoutForCell(kind, column, row, state, wordWrap, titleRowHeight);
    };
    return picture;
}
