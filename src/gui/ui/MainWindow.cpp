#include "gui/ui/MainWindow.h"

#include "gui/grid/Points.h"
#include "gui/ui/ColumnWidths.h"
#include "gui/ui/CompareWindow.h"
#include "gui/ui/GuardedCommand.h"
#include "gui/ui/HaplogroupTreePanel.h"
#include "gui/ui/HaplogroupTreeView.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(640, 562);
constexpr QSize kHeaderSize(640, 124);
// The grid area keeps room for the title row and three rows.
constexpr int kMinimumGridHeight = 4 * 32;
// Space kept between a title text and the buttons beside it.
constexpr int kTitleClearance = 8;

template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel *label(const char *name, const QString &text)
{
    auto *result = named(new QLabel(text), name);
    result->setWordWrap(false);
    return result;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    auto *client = new QWidget(this);
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    setCentralWidget(client);

    createCommands();
    buildHeader();
    buildGrids();
    buildTreePanel();
    clientLayout->addWidget(m_loHeader);
    // The tree panel, while shown, takes its width from the grid area's right side.
    auto *gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    gridRow->addWidget(m_loGrid, 1);
    gridRow->addWidget(m_treePanel);
    clientLayout->addLayout(gridRow, 1);
    setTabOrder(m_edSNP, m_bReset);
    setTabOrder(m_bReset, m_tmsGridSNP);
    setTabOrder(m_tmsGridSNP, m_tmsGrid);
    setTabOrder(m_tmsGrid, m_treePanel->pathLine());
    setTabOrder(m_treePanel->pathLine(), m_treePanel->view());
    setTabOrder(m_treePanel->view(), m_bPrint);
    setTabOrder(m_bPrint, m_bExport);
    // Of the two grids only the one in front takes the focus; a grid that takes none would
    // have no place in the order set above.
    bringToFront(m_tmsGridSNP);
    const int menuHeight = menuBar()->sizeHint().height();
    resize(kClientSize.width(), kClientSize.height() + menuHeight);
    setMinimumSize(narrowestReadableWidth(), menuHeight + kHeaderSize.height() + kMinimumGridHeight);
    // The start-up sequence sizes the columns from the window's defined size.
    layout()->activate();
    QMetaObject::invokeMethod(this, &MainWindow::FormCreate, Qt::QueuedConnection);
}

MainWindow::~MainWindow()
{
    // The grid views read the two grids, which as members die before the base class
    // destroys the child widgets; a visible window's views still draw while they go. The
    // comparison window waits for a comparison that still reads the loaded index.
    delete m_compareForm;
    delete centralWidget();
}

void MainWindow::buildHeader()
{
    using Anchor = AnchoredPanel::Anchor;
    m_loHeader = named(new AnchoredPanel(kHeaderSize), "loHeader");

    m_lblTitle = label("lblTitle", QStringLiteral("The Quorvane"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setPointSizeF(PointsFromDots(18));
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setStyleSheet(QStringLiteral("color: #FF0000;"));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle2 = label("lblTitle2", tr("Written by the KELV developers"));
    m_lblTitle2->setAlignment(Qt::AlignCenter);
    // The title labels lie under the controls they overlap, so they never take their clicks.
    m_loHeader->place(m_lblTitle, {128, 0, 393, 33}, Anchor::Stretches);
    m_loHeader->place(m_lblTitle2, {128, 24, 393, 33}, Anchor::Stretches);

    m_edSNP = named(new QLineEdit, "edSNP");
    m_edSNP->setPlaceholderText(tr("Enter SNP"));
    m_edSNP->setAlignment(Qt::AlignCenter);
    m_loHeader->place(m_edSNP, {8, 8, 89, 25}, Anchor::Fixed);

    m_bReset = addButton("bReset", {112, 8, 57, 25}, Anchor::Fixed, m_MMEditReset, &MainWindow::bResetClick,
                         tr("&Reset"));
    m_bPrint = addButton("bPrint", {568, 8, 64, 22}, Anchor::RightBound, m_MMFilePrint, &MainWindow::bPrintClick);
    m_bExport = addButton("bExport", {568, 38, 64, 22}, Anchor::RightBound, m_exportCommand);

    m_lblHaplo = label("lblHaplo", tr("Haplogroup:"));
    m_lblNames = label("lblNames", tr("Other names: "));
    m_lblMutation = label("lblMutation", tr("Mutation:"));
    m_lblRSnumber = label("lblRSnumber", tr("rs number:"));
    m_lblLocation = label("lblLocation", tr("Location:"));
    m_lblRecCount = label("lblRecCount", QStringLiteral("-"));
    m_loHeader->place(m_lblHaplo, {8, 60, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblNames, {8, 80, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblMutation, {8, 100, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblRSnumber, {304, 60, 233, 17}, Anchor::Stretches);
    m_loHeader->place(m_lblLocation, {304, 80, 329, 17}, Anchor::Stretches);
    m_loHeader->place(m_lblRecCount, {304, 100, 329, 17}, Anchor::Stretches);
}

// A button that stands for a command: enabled while the command's action is, captioned like
// it unless it has a caption of its own, and pressed, it runs its own handler where it has
// one, else the action.
QPushButton *MainWindow::addButton(const char *name, const QRect &designRect, AnchoredPanel::Anchor anchor,
                                   QAction *command, Handler handler, const QString &caption)
{
    auto *button = named(new QPushButton(caption.isEmpty() ? command->text() : caption), name);
    // Enter on a focused button presses it and goes no further.
    button->setAutoDefault(true);
    button->setEnabled(command->isEnabled());
    connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    if (handler)
        connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    else
        connect(button, &QPushButton::clicked, command, &QAction::trigger);
    m_loHeader->place(button, designRect, anchor);
    return button;
}

// The narrowest window whose header stays readable. The title lines and the right-hand
// column of labels stretch with the window, losing as much width as it does; each may lose
// only what it can spare. Measured while the header has its designed size.
int MainWindow::narrowestReadableWidth() const
{
    int spare = m_loHeader->width();
    // A centred title text stays clear of the Reset button on its left; the buttons on the
    // right lie further off.
    for (const QLabel *title : {m_lblTitle, m_lblTitle2}) {
        const int text = title->fontMetrics().horizontalAdvance(title->text());
        const int clearOfReset = m_bReset->geometry().right() + 1 + kTitleClearance - title->x();
        spare = std::min(spare, title->width() - text - 2 * clearOfReset);
    }
    // The right-hand labels keep room for texts as wide as they show for the bundled index.
    const std::pair<const QLabel *, QString> widestTexts[] = {
        {m_lblRSnumber, tr("rs number: ") + QStringLiteral("rs000000000")},
        {m_lblLocation, tr("Location: ") + QStringLiteral("00,000,000..00,000,000")},
        {m_lblRecCount, QCoreApplication::translate("StatusTexts", "%1:  %2 entries")
                            .arg(QStringLiteral("SNP-Index.csv"), QStringLiteral("00,000"))},
    };
    for (const auto &[label, text] : widestTexts)
        spare = std::min(spare, label->width() - label->fontMetrics().horizontalAdvance(text));
    return m_loHeader->width() - std::max(spare, 0);
}

void MainWindow::buildGrids()
{
    m_loGrid = named(new QWidget, "loGrid");
    auto *stack = new QGridLayout(m_loGrid);
    stack->setContentsMargins(0, 0, 0, 0);
    const auto wordWrap = [this] { return m_values.settings.WordWrap; };
    const auto titleRowHeight = [this] { return static_cast<double>(m_tmsGrid->titleRowHeight()); };
    // The result grid is created first, so the index grid lies in front of it.
    m_tmsGrid = named(new SnpGridView(m_resultGrid, GridKind::Result, wordWrap, titleRowHeight), "tmsGrid");
    m_tmsGridSNP = named(new SnpGridView(m_indexGrid, GridKind::Index, wordWrap, titleRowHeight), "tmsGridSNP");
    for (SnpGridView *grid : {m_tmsGrid, m_tmsGridSNP}) {
        stack->addWidget(grid, 0, 0);
        // tmsGridSNPKeyDown (Enter) and the double-click handlers of both grids.
        connect(grid, &SnpGridView::gridEnterPressed, this,
                [this](SnpGridView *view) { guarded([this, view] { lookUpSelectedRow(view); }); });
        connect(grid, &SnpGridView::gridDoubleClicked, this,
                [this](SnpGridView *view) { guarded([this, view] { lookUpSelectedRow(view); }); });
    }
}

void MainWindow::guarded(const std::function<void()> &command)
{
    RunGuarded(this, command);
}

void MainWindow::run(Handler handler)
{
    guarded([this, handler] { (this->*handler)(); });
}

void MainWindow::FormResize()
{
    const std::array<float, kSnpColumnCount> widths = SnpColumnWidths(m_loGrid->width());
    for (SnpGridView *grid : {m_tmsGridSNP, m_tmsGrid}) {
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            grid->SetColWidths(column, widths[column]);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, even while the Settings dialog or the
    // About box is open.
    QCoreApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layout()->activate();
    FormResize();
}
