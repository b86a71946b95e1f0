#include "gui/ui/MainWindow.h"

#include "gui/ui/GuardedCommand.h"
#include "gui/ui/AnchoredPanel.h"
#include "gui/ui/ColumnWidths.h"
#include "gui/ui/SnpGridView.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(640, 562);
constexpr QSize kHeaderSize(640, 124);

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

QPushButton *button(const char *name, const QString &caption)
{
    auto *result = named(new QPushButton(caption), name);
    // Enter on a focused button presses it and goes no further.
    result->setAutoDefault(true);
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

    buildHeader();
    buildGrids();
    buildMenu();
    clientLayout->addWidget(m_loHeader);
    clientLayout->addWidget(m_loGrid, 1);
    setTabOrder(m_edSNP, m_bReset);
    setTabOrder(m_bReset, m_bPrint);
    setTabOrder(m_bPrint, m_bExport);
    setTabOrder(m_bExport, m_tmsGridSNP);
    setTabOrder(m_tmsGridSNP, m_tmsGrid);
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    // The start-up sequence sizes the columns from the window's defined size.
    layout()->activate();
    connectCommands();
    FormCreate();
}

MainWindow::~MainWindow()
{
    // The grid views read the two grids, which as members die before the base class
    // destroys the child widgets; a visible window's views still draw while they go.
    delete centralWidget();
}

void MainWindow::buildHeader()
{
    using Anchor = AnchoredPanel::Anchor;
    m_loHeader = named(new AnchoredPanel(kHeaderSize), "loHeader");

    m_edSNP = named(new QLineEdit, "edSNP");
    m_edSNP->setPlaceholderText(QStringLiteral("Enter SNP"));
    m_edSNP->setAlignment(Qt::AlignCenter);
    m_bReset = button("bReset", QStringLiteral("&Reset"));

    m_lblTitle = label("lblTitle", QStringLiteral("The Quorvane"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setPointSizeF(18 * 72.0 / 96.0);
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setStyleSheet(QStringLiteral("color: #FF0000;"));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle2 = label("lblTitle2", QStringLiteral("Written by the KELV developers"));
    m_lblTitle2->setAlignment(Qt::AlignCenter);

    m_bPrint = button("bPrint", QStringLiteral("&Print"));
    m_bExport = button("bExport", QStringLiteral("e&Xport"));
    m_lblHaplo = label("lblHaplo", QStringLiteral("Haplogroup:"));
    m_lblNames = label("lblNames", QStringLiteral("Other names: "));
    m_lblMutation = label("lblMutation", QStringLiteral("Mutation:"));
    m_lblRSnumber = label("lblRSnumber", QStringLiteral("rs number:"));
    m_lblLocation = label("lblLocation", QStringLiteral("Location:"));
    m_lblRecCount = label("lblRecCount", QStringLiteral("-"));

    // The title labels lie under the controls they overlap, so they never take their clicks.
    m_loHeader->place(m_lblTitle, {128, 0, 393, 33}, Anchor::Stretches);
    m_loHeader->place(m_lblTitle2, {128, 24, 393, 33}, Anchor::Stretches);
    m_loHeader->place(m_edSNP, {8, 8, 89, 25}, Anchor::Fixed);
    m_loHeader->place(m_bReset, {112, 8, 57, 25}, Anchor::Fixed);
    m_loHeader->place(m_bPrint, {568, 8, 64, 22}, Anchor::RightBound);
    m_loHeader->place(m_bExport, {568, 38, 64, 22}, Anchor::RightBound);
    m_loHeader->place(m_lblHaplo, {8, 60, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblNames, {8, 80, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblMutation, {8, 100, 289, 17}, Anchor::Fixed);
    m_loHeader->place(m_lblRSnumber, {304, 60, 233, 17}, Anchor::Stretches);
    m_loHeader->place(m_lblLocation, {304, 80, 329, 17}, Anchor::Stretches);
    m_loHeader->place(m_lblRecCount, {304, 100, 329, 17}, Anchor::Stretches);
    m_lblTitle->lower();
    m_lblTitle2->lower();
}

void MainWindow::buildGrids()
{
    m_loGrid = named(new QWidget, "loGrid");
    auto *stack = new QGridLayout(m_loGrid);
    stack->setContentsMargins(0, 0, 0, 0);
    const auto wordWrap = [this] { return m_values.settings.WordWrap; };
    const auto titleRowHeight = [this] { return static_cast<double>(m_tmsGrid->TitleRowHeight()); };
    // The result grid is created first, so the index grid lies in front of it.
    m_tmsGrid = named(new SnpGridView(m_resultGrid, GridKind::Result, wordWrap, titleRowHeight), "tmsGrid");
    m_tmsGridSNP = named(new SnpGridView(m_indexGrid, GridKind::Index, wordWrap, titleRowHeight), "tmsGridSNP");
    stack->addWidget(m_tmsGrid, 0, 0);
    stack->addWidget(m_tmsGridSNP, 0, 0);
    m_tmsGridSNP->raise();
}

void MainWindow::buildMenu()
{
    const auto item = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MMFile"));
    m_MMFileOpen = item(file, "MMFileOpen", QStringLiteral("&Open"));
    m_MMFilePrint = item(file, "MMFilePrint", QStringLiteral("&Print"));
    m_MMFileExit = item(file, "MMFileExit", QStringLiteral("e&Xit"));
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MMEdit"));
    m_MMEditReset = item(edit, "MMEditReset", QStringLiteral("&Reset Form"));
    m_MMEditFind = item(edit, "MMEditFind", QStringLiteral("&Find SNP"));
    m_MMEditCopy = item(edit, "MMEditCopy", QStringLiteral("&Copy to clipboard"));
    m_MMEditSettings = item(edit, "MMEditSettings", QStringLiteral("&Settings"));
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MMHelp"));
    m_MMHelpContents = item(help, "MMHelpContents", QStringLiteral("&User Manual"));
    m_MMHelpAbout = item(help, "MMHelpAbout", QStringLiteral("&About"));
}

void MainWindow::connectCommands()
{
    const auto on = [this](auto *sender, auto signal, void (MainWindow::*command)()) {
        connect(sender, signal, this, [this, command] { guarded([this, command] { (this->*command)(); }); });
    };
    on(m_MMFileOpen, &QAction::triggered, &MainWindow::MMFileOpenClick);
    on(m_MMFileExit, &QAction::triggered, &MainWindow::MMFileExitClick);
    on(m_MMEditReset, &QAction::triggered, &MainWindow::ResetForm);
    on(m_MMEditFind, &QAction::triggered, &MainWindow::MMEditFindClick);
    on(m_MMEditCopy, &QAction::triggered, &MainWindow::MMEditCopyClick);
    on(m_MMHelpContents, &QAction::triggered, &MainWindow::MMHelpContentsClick);
    on(m_bReset, &QPushButton::clicked, &MainWindow::bResetClick);
    connect(m_MMEditSettings, &QAction::triggered, this, &MainWindow::settingsRequested);
    connect(m_MMHelpAbout, &QAction::triggered, this, &MainWindow::aboutRequested);
    for (SnpGridView *grid : {m_tmsGrid, m_tmsGridSNP}) {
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

void MainWindow::setOutputCommandsEnabled(bool enabled)
{
    m_MMFilePrint->setEnabled(enabled);
    m_MMEditCopy->setEnabled(enabled);
    m_bPrint->setEnabled(enabled);
    m_bExport->setEnabled(enabled);
}

void MainWindow::FormResize()
{
    const std::array<float, 6> widths = SnpColumnWidths(m_loGrid->width());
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
