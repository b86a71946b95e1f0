// The main window's layout: where the header controls sit and how they follow the window's
// width, the column widths of both grids, and the cell-layout rule that styles every cell.
#include "support/FixtureFiles.h"
#include "support/MainWindowDriver.h"

#include "gui/grid/CellLayout.h"
#include "gui/ui/ColumnWidths.h"
#include "gui/ui/MainWindow.h"
#include "gui/ui/SnpGridView.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Width added to the window in the resize tests; the checks expect the header or grid at 640, the
// designed width, plus this.
constexpr int kGrowth = 160;

// How a header control follows a wider window: Fixed keeps its geometry, Stretches keeps its left
// edge and grows by the added width, RightBound moves right by it.
enum class Resizing { Fixed, Stretches, RightBound };

} // namespace

// Registers the enums so they can serve as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(Resizing)
Q_DECLARE_METATYPE(GridKind)
Q_DECLARE_METATYPE(CellState)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void headerControls_data();
    void headerControls();
    void areasFillTheClientArea();
    void titleLook();
    void headerReadableAtMinimumSize();
    void columnWidthsRule_data();
    void columnWidthsRule();
    void columnWidthsFollowTheWindow();
    void nothingClippedAtDefaultSize();
    void titleCells_data();
    void titleCells();
    void dataCells_data();
    void dataCells();
    void textColourByState_data();
    void textColourByState();
    void ruleReadsSettingAndResultTitleRow();
    void currentColumnTitleShownSelected();
};

// Each control's designed geometry inside the header at the default width of 640, and how it must
// follow a wider window.
void TestLayout::headerControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<Resizing>("resizing");

    QTest::newRow("edSNP") << Controls::edSNP << QRect(8, 8, 89, 25) << Resizing::Fixed;
    QTest::newRow("bReset") << Controls::bReset << QRect(112, 8, 57, 25) << Resizing::Fixed;
    QTest::newRow("lblTitle") << Controls::lblTitle << QRect(128, 0, 393, 33) << Resizing::Stretches;
    QTest::newRow("lblTitle2") << Controls::lblTitle2 << QRect(128, 24, 393, 33) << Resizing::Stretches;
    // Print and Export sit by the right edge: 568 + 64 leaves 8 pixels to 640.
    QTest::newRow("bPrint") << Controls::bPrint << QRect(568, 8, 64, 22) << Resizing::RightBound;
    QTest::newRow("bExport") << Controls::bExport << QRect(568, 38, 64, 22) << Resizing::RightBound;
    QTest::newRow("lblHaplo") << Controls::lblHaplo << QRect(8, 60, 289, 17) << Resizing::Fixed;
    QTest::newRow("lblNames") << Controls::lblNames << QRect(8, 80, 289, 17) << Resizing::Fixed;
    QTest::newRow("lblMutation") << Controls::lblMutation << QRect(8, 100, 289, 17) << Resizing::Fixed;
    QTest::newRow("lblRSnumber") << Controls::lblRSnumber << QRect(304, 60, 233, 17) << Resizing::Stretches;
    QTest::newRow("lblLocation") << Controls::lblLocation << QRect(304, 80, 329, 17) << Resizing::Stretches;
    QTest::newRow("lblRecCount") << Controls::lblRecCount << QRect(304, 100, 329, 17) << Resizing::Stretches;
}

void TestLayout::headerControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(Resizing, resizing);

    DrivenWindow shown;
    auto *header = shown.control(Controls::loHeader);
    auto *control = shown.control(name.toLatin1().constData());
    QVERIFY(control);
    // Geometry is relative to the parent, so the control must be a direct child of the header for
    // the rectangles to compare.
    QCOMPARE(control->parentWidget(), header);
    QCOMPARE(control->geometry(), designed);

    // Only the width grows; QTRY waits until the layout has given the header its new width.
    shown.window->resize(shown.window->width() + kGrowth, shown.window->height());
    QTRY_COMPARE(header->width(), 640 + kGrowth);
    // Example: lblTitle grows from 393 to 553 wide at x 128, while bPrint moves from x 568 to 728
    // with its size kept.
    QRect expected = designed;
    if (resizing == Resizing::Stretches)
        expected.setWidth(designed.width() + kGrowth);
    else if (resizing == Resizing::RightBound)
        expected.translate(kGrowth, 0);
    QCOMPARE(control->geometry(), expected);
}

void TestLayout::areasFillTheClientArea()
{
    DrivenWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    // At the default size the header takes the top 124 pixels and the grid area the remaining 438
    // of 562.
    QCOMPARE(shown.window->centralWidget()->size(), QSize(640, 562));
    auto *loGrid = shown.control(Controls::loGrid);
    QCOMPARE(shown.control(Controls::loHeader)->geometry(), QRect(0, 0, 640, 124));
    QCOMPARE(loGrid->geometry(), QRect(0, 124, 640, 438));
    // Both grids fill the whole grid area, lying over each other.
    for (const char *grid : {Controls::tmsGrid, Controls::tmsGridSNP})
        QCOMPARE(shown.control(grid)->geometry(), loGrid->rect());

    auto *edSNP = shown.control<QLineEdit>(Controls::edSNP);
    QCOMPARE(edSNP->placeholderText(), QStringLiteral("Enter SNP"));
    // Only the horizontal bits are compared; the vertical alignment is not part of the check.
    QCOMPARE(edSNP->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestLayout::titleLook()
{
    DrivenWindow shown;
    auto *title = shown.control<QLabel>(Controls::lblTitle);
    // Polishing applies the style before font and palette are read; without it they could still be
    // the defaults.
    title->ensurePolished();
    QCOMPARE(title->text(), QStringLiteral("The Quorvane"));
    QVERIFY(title->font().bold());
    QCOMPARE(QFontInfo(title->font()).pixelSize(), 18);
    QCOMPARE(title->palette().color(title->foregroundRole()), QColor::fromRgba(0xFFFF0000));
    QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!title->wordWrap());
}


// However small the user makes the window, the two title lines stay clear of the buttons
// beside them, the texts of the details panel and the status label fit, and the grid shows
// its titles and a few rows.
void TestLayout::headerReadableAtMinimumSize()
{
    DrivenWindow shown;
    // Read at the default size, to show the resize leaves the count text as it was.
    const QString entryCount = shown.label(Controls::lblRecCount)->text();
    // Resizing to 1×1 is clamped to the minimum size; QTRY waits for the window to settle there.
    shown.window->resize(1, 1);
    QTRY_COMPARE(shown.window->size(), shown.window->minimumSize());
    // The minimum must be narrower than the designed 640, or the checks below would only test the
    // default layout.
    QTRY_VERIFY(shown.window->centralWidget()->width() < 640);
    // Room for at least four times 32, the title row height the result grid reports.
    QVERIFY(shown.control(Controls::loGrid)->height() >= 4 * 32);

    // A label passes when its text fits its width and the label lies wholly within the header.
    const auto textFits = [&](const char *name) {
        const QLabel *label = shown.label(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QStringLiteral("%1: \"%2\" in %3").arg(name, label->text()).arg(label->width())));
        QVERIFY(shown.control(Controls::loHeader)->rect().contains(label->geometry()));
    };
    for (const char *title : {Controls::lblTitle, Controls::lblTitle2}) {
        const QLabel *label = shown.label(title);
        // The title label may be wider than its text and overlap buttons, so only the centred text
        // is checked, as a rectangle of the text's width around the label's centre: for a label
        // 393 wide at x 128 the centre is 324, so text 200 wide spans 224 to 424.
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QRect text = label->geometry();
        text.setLeft(text.center().x() - textWidth / 2);
        text.setWidth(textWidth);
        for (const char *control : {Controls::edSNP, Controls::bReset, Controls::bPrint, Controls::bExport}) {
            QVERIFY2(!text.intersects(shown.control(control)->geometry()),
                     qPrintable(QStringLiteral("%1 over %2").arg(title, control)));
        }
    }
    // Print moves left as the width shrinks and must still stay clear of Reset.
    QVERIFY(!shown.control(Controls::bPrint)->geometry().intersects(shown.control(Controls::bReset)->geometry()));
    textFits(Controls::lblRecCount);
    QCOMPARE(shown.label(Controls::lblRecCount)->text(), entryCount);

    // A lookup fills the details panel, whose texts are only then worth checking.
    shown.lookUp(QStringLiteral("M269"));
    for (const char *name : Controls::kDetailsPanel)
        textFits(name);
    textFits(Controls::lblRecCount);
}

void TestLayout::columnWidthsRule_data()
{
    QTest::addColumn<double>("gridWidth");
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("defined width 640") << 640.0 << QList<double>{77.625, 155.25, 136.62, 77.625, 80.73, 92.65};
    QTest::newRow("wider, 1000") << 1000.0 << QList<double>{122.625, 245.25, 215.82, 122.625, 127.53, 146.65};
    // At or below 19 nothing is left to share, so every column is 0.
    QTest::newRow("narrower than 19") << 10.0 << QList<double>{0, 0, 0, 0, 0, 0};
    QTest::newRow("exactly 19") << 19.0 << QList<double>{0, 0, 0, 0, 0, 0};
    // One unit left: only the Mutation column, half a unit short, falls below zero.
    QTest::newRow("20") << 20.0 << QList<double>{0.125, 0.25, 0.22, 0.125, 0.13, 0};
}

void TestLayout::columnWidthsRule()
{
    QFETCH(double, gridWidth);
    QFETCH(QList<double>, expected);

    const std::array<float, 6> widths = SnpColumnWidths(gridWidth);
    for (int column = 0; column < 6; ++column) {
        // A tolerance, because the rule returns floats while the expected values are decimal
        // doubles.
        QVERIFY2(std::abs(widths[column] - expected[column]) < 0.001,
                 qPrintable(QStringLiteral("column %1: %2").arg(column).arg(widths[column])));
    }
}

// Runs a full start-up against a test home, then opens an eight-field index to show the extra
// columns are left alone when the window grows.
void TestLayout::columnWidthsFollowTheWindow()
{
    TestHome home;
    home.installIndex();
    home.writeQuietSettings();
    // An index with two fields beyond Mutation, whose columns keep the widths they have.
    const QString wideIndex = home.path(QStringLiteral("Documents/wide.csv"));
    // Eight fields a row, two beyond the six the width rule covers.
    writeFile(wideIndex, "A1,R1,,rs1,100,A->G,six,seven\nB2,R1a,,,200,C->T,six,seven\n");
    ScriptedDialogs dialogs;
    // The scripted dialogs answer File > Open with this file.
    dialogs.script.openFileAnswers.push_back(wideIndex);
    MainWindow window;
    MainWindowProbes::waitForStartUp(window);
    auto *indexView = window.findChild<SnpGridView *>(QString(Controls::tmsGridSNP));
    auto *resultView = window.findChild<SnpGridView *>(QString(Controls::tmsGrid));

    // colWidth is the float the rule gives; columnWidth is the Qt pixel width, which must be that
    // float rounded.
    const auto checkWidths = [&](double gridWidth) {
        const std::array<float, 6> expected = SnpColumnWidths(gridWidth);
        for (SnpGridView *view : {indexView, resultView}) {
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(view->colWidth(column), expected[column]);
                QCOMPARE(view->columnWidth(column), qRound(expected[column]));
            }
        }
    };
    // Start-up sized the columns at the window's defined width, before it was shown.
    checkWidths(640);
    // The six columns sum to 620.5, that is 640 less 19.5: the 19 kept out of the share plus
    // Mutation's half unit.
    float total = 0;
    for (int column = 0; column < 6; ++column)
        total += indexView->colWidth(column);
    QCOMPARE(total, 620.5f);

    // Triggering the Open action loads the wide index through the scripted dialog.
    window.findChild<QAction *>(QString(Controls::MMFileOpen))->trigger();
    QCOMPARE(window.indexGrid().ColumnCount(), 8);
    // Column 6 is set by hand before the resize and must still be 33 afterwards.
    indexView->setColumnWidth(6, 33);
    window.show();
    window.resize(window.width() + kGrowth, window.height());
    // Waits until the grid area has taken the new width before the widths are checked at 800.
    QTRY_COMPARE(window.findChild<QWidget *>(QString(Controls::loGrid))->width(), 640 + kGrowth);
    checkWidths(640 + kGrowth);
    QCOMPARE(indexView->columnWidth(6), 33);
}

// With the fallback face for "Segoe UI", every title and the widest rs number of the bundled
// index fit their columns at the window's defined size.
void TestLayout::nothingClippedAtDefaultSize()
{
    DrivenWindow shown;
    QCOMPARE(shown.window->centralWidget()->size(), QSize(640, 562));
    const SnpGrid &index = shown.window->indexGrid();
    QString widestRsNumber;
    // Row 0 holds the titles, so the search starts at row 1 in column 3, the rs-number column.
    for (int row = 1; row < index.RowCount(); ++row) {
        // Longest by characters, not by pixels: CellView's size picks the candidate and Cells
        // gives its text.
        if (index.CellView(3, row).size() > widestRsNumber.size())
            widestRsNumber = index.Cells(3, row);
    }
    // Guards against an index with no rs numbers, where the check below would pass on an empty
    // string.
    QVERIFY(widestRsNumber.startsWith(QStringLiteral("rs")));

    for (SnpGridView *view : {shown.tmsGridSNP(), shown.tmsGrid()}) {
        // The text room is the column width less the text margin on each side.
        const auto room = [view](int column) { return view->columnWidth(column) - 2 * SnpGridView::kTextMargin; };
        for (int column = 0; column < 6; ++column) {
            // Title fonts come from the Fixed layout of row 0, the state a title is normally drawn
            // in.
            const QFontMetrics title(view->layoutFor(column, 0, CellState::Fixed).font());
            const QString text = index.Cells(column, 0);
            QVERIFY2(title.horizontalAdvance(text) <= room(column),
                     qPrintable(QStringLiteral("%1 in %2: %3 > %4")
                                    .arg(text, view->objectName())
                                    .arg(title.horizontalAdvance(text))
                                    .arg(room(column))));
        }
        // A data cell's font is checked in both normal and selected states, as the layout is
        // chosen per state.
        for (CellState state : {CellState::Normal, CellState::Selected}) {
            const QFontMetrics data(view->layoutFor(3, 1, state).font());
            QVERIFY2(data.horizontalAdvance(widestRsNumber) <= room(3),
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(widestRsNumber)
                                    .arg(data.horizontalAdvance(widestRsNumber))
                                    .arg(room(3))));
        }
    }
}

// The expected font sizes are 0.4 of the result grid's title row height: 12.8 at 32, 16 at 40.
void TestLayout::titleCells_data()
{
    QTest::addColumn<GridKind>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<CellState>("state");
    QTest::addColumn<double>("resultTitleRowHeight");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QColor>("fill");

    const QColor fixed = QColor::fromRgba(0xFFEEF2F9);
    for (const auto &[grid, gridName] : {std::pair{GridKind::Index, "index"}, std::pair{GridKind::Result, "result"}}) {
        // Column 7 exists only in an index loaded from a file with more than six fields.
        for (int column : {0, 1, 2, 3, 4, 5, 7})
            QTest::addRow("%s grid, column %d", gridName, column) << grid << column << CellState::Fixed << 32.0 << 12.8 << fixed;
        // The selected title differs from the others only in its fill.
        QTest::addRow("%s grid, shown as selected", gridName)
            << grid << 3 << CellState::FixedSelected << 32.0 << 12.8 << QColor::fromRgba(0xFFB0C4DE);
    }
    // A taller title row gives a larger title font in the same style.
    QTest::newRow("title row 40 high") << GridKind::Index << 2 << CellState::Fixed << 40.0 << 16.0 << fixed;
}

void TestLayout::titleCells()
{
    QFETCH(GridKind, grid);
    QFETCH(int, column);
    QFETCH(CellState, state);
    QFETCH(double, resultTitleRowHeight);
    QFETCH(double, fontSize);
    QFETCH(QColor, fill);

    // The base layout gives the word wrap a title cell has before the rule; the setting must not
    // change it.
    const CellLayout base = BaseCellLayout(grid, column, 0, state);
    // Titles must look the same whatever the WordWrap setting.
    for (bool wordWrap : {false, true}) {
        const CellLayout layout = LayoutForCell(grid, column, 0, state, wordWrap, resultTitleRowHeight);
        QCOMPARE(layout.fontSize, fontSize);
        QCOMPARE(layout.textColor, QColor::fromRgba(0xFF808080));
        QVERIFY(layout.bold);
        QCOMPARE(layout.horizontalAlignment, Qt::AlignHCenter);
        QCOMPARE(layout.fill, fill);
        QCOMPARE(layout.wordWrap, base.wordWrap);
        QCOMPARE(layout.fontFamily, QStringLiteral("Segoe UI"));
    }
}

void TestLayout::dataCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("wraps");

    // Only Other Names, Location and Mutation wrap, and only with the setting on; alignment
    // depends on the column alone.
    for (bool wordWrap : {false, true}) {
        const char *setting = wordWrap ? "WordWrap on" : "WordWrap off";
        QTest::addRow("SNP, %s", setting) << 0 << wordWrap << Qt::Alignment(Qt::AlignLeading) << false;
        QTest::addRow("Haplogroup, %s", setting) << 1 << wordWrap << Qt::Alignment(Qt::AlignLeading) << false;
        QTest::addRow("Other Names, %s", setting) << 2 << wordWrap << Qt::Alignment(Qt::AlignLeading) << wordWrap;
        QTest::addRow("rs-number, %s", setting) << 3 << wordWrap << Qt::Alignment(Qt::AlignLeading) << false;
        QTest::addRow("Location, %s", setting) << 4 << wordWrap << Qt::Alignment(Qt::AlignTrailing) << wordWrap;
        QTest::addRow("Mutation, %s", setting) << 5 << wordWrap << Qt::Alignment(Qt::AlignHCenter) << wordWrap;
        // Columns beyond Mutation keep the column defaults: leading, not wrapped.
        QTest::addRow("column 6, %s", setting) << 6 << wordWrap << Qt::Alignment(Qt::AlignLeading) << false;
    }
}

void TestLayout::dataCells()
{
    QFETCH(int, column);
    QFETCH(bool, wordWrap);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, wraps);

    for (GridKind grid : {GridKind::Index, GridKind::Result}) {
        // Every data-cell state in both grids; the rule must set alignment and wrap and leave the
        // rest as the base layout had it.
        for (CellState state : {CellState::Normal, CellState::Band, CellState::Selected, CellState::Focused}) {
            const CellLayout base = BaseCellLayout(grid, column, 3, state);
            const CellLayout layout = LayoutForCell(grid, column, 3, state, wordWrap, 32);
            QCOMPARE(layout.horizontalAlignment, alignment);
            QCOMPARE(layout.wordWrap, wraps);
            // Data cells keep the fonts and colours the grid gave them.
            QCOMPARE(layout.fill, base.fill);
            QCOMPARE(layout.textColor, base.textColor);
            QCOMPARE(layout.fontSize, base.fontSize);
            QCOMPARE(layout.bold, base.bold);
            QCOMPARE(layout.fontFamily, QStringLiteral("Segoe UI"));
        }
    }
}

void TestLayout::textColourByState_data()
{
    QTest::addColumn<GridKind>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<CellState>("state");
    QTest::addColumn<QColor>("colour");

    // Mutation's text colour changes with the state and, when selected, with the grid; the other
    // columns listed take grey in these states.
    const QColor black = QColor::fromRgba(0xFF000000);
    const QColor grey = QColor::fromRgba(0xFF7A7A7A);
    const QColor dark = QColor::fromRgba(0xFF454545);
    QTest::newRow("Mutation, normal") << GridKind::Index << 5 << CellState::Normal << black;
    QTest::newRow("Mutation, band") << GridKind::Result << 5 << CellState::Band << black;
    QTest::newRow("Mutation, selected, index grid") << GridKind::Index << 5 << CellState::Selected << dark;
    QTest::newRow("Mutation, selected, result grid")
        << GridKind::Result << 5 << CellState::Selected << QColor::fromRgba(0xFFFFFFFF);
    QTest::newRow("Mutation, focused") << GridKind::Result << 5 << CellState::Focused << dark;
    QTest::newRow("Location, normal") << GridKind::Result << 4 << CellState::Normal << grey;
    QTest::newRow("SNP, band") << GridKind::Index << 0 << CellState::Band << grey;
    QTest::newRow("column 6, normal") << GridKind::Index << 6 << CellState::Normal << grey;
}

void TestLayout::textColourByState()
{
    QFETCH(GridKind, grid);
    QFETCH(int, column);
    QFETCH(CellState, state);
    QFETCH(QColor, colour);

    QCOMPARE(LayoutForCell(grid, column, 2, state, false, 32).textColor, colour);
}

void TestLayout::ruleReadsSettingAndResultTitleRow()
{
    DrivenWindow shown;
    auto *indexView = shown.control<SnpGridView>(Controls::tmsGridSNP);
    auto *resultView = shown.control<SnpGridView>(Controls::tmsGrid);
    // The result grid's title row is 32 by default, which gives the 12.8 title font.
    QCOMPARE(resultView->titleRowHeight(), 32);

    // The setting is read at each call, so a change shows at the next redraw.
    for (bool wordWrap : {true, false}) {
        // The setting is written straight into the window's values and read back by layoutFor with
        // no signal in between.
        shown.window->values().settings.WordWrap = wordWrap;
        for (SnpGridView *view : {indexView, resultView})
            QCOMPARE(view->layoutFor(4, 1, CellState::Normal).wordWrap, wordWrap);
    }

    // Both grids size their titles from the result grid's title row.
    resultView->horizontalHeader()->setFixedHeight(40);
    indexView->horizontalHeader()->setFixedHeight(50);
    for (SnpGridView *view : {indexView, resultView})
        QCOMPARE(view->layoutFor(1, 0, CellState::Fixed).fontSize, 16.0);
}

// While a grid has the focus, the title of its current cell's column is drawn in the fixed
// selected layout; the other titles, and all of them once the focus leaves, in the fixed one.
void TestLayout::currentColumnTitleShownSelected()
{
    DrivenWindow shown;
    SnpGridView *view = shown.tmsGridSNP();
    QHeaderView *titles = view->horizontalHeader();
    // Reads the fill from a grab of the header, 3 pixels inside each section's top-left corner,
    // away from its border.
    const auto fillOf = [titles](int column) {
        const QImage image = titles->grab().toImage();
        return QColor(image.pixel(titles->sectionViewportPosition(column) + 3, 3));
    };
    const QColor fixed = QColor::fromRgba(0xFFEEF2F9);
    const QColor fixedSelected = QColor::fromRgba(0xFFB0C4DE);

    view->setFocus();
    // Two presses of Right from the first column make column 2 current.
    shown.press(Qt::Key_Right);
    shown.press(Qt::Key_Right);
    QCOMPARE(view->currentIndex().column(), 2);
    // QTRY, because the header repaints only after the current cell changes.
    QTRY_COMPARE(fillOf(2), fixedSelected);
    for (int column : {0, 1, 3, 4, 5})
        QCOMPARE(fillOf(column), fixed);

    // Moving the focus to the SNP field takes it from the grid, so its titles must return to the
    // fixed fill.
    shown.edSNP()->setFocus();
    QTRY_COMPARE(fillOf(2), fixed);
}

// Generates main, which creates the application object and runs every private slot.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
