// The page layout and painter shared by printing and the PDF file, checked on real PDF files
// read back with poppler.
#include "support/FixtureFiles.h"
#include "support/GridTable.h"
#include "support/PdfPages.h"

#include "core/KelvError.h"
#include "core/index/SnpColumn.h"
#include "core/index/SnpGrid.h"
#include "core/text/OutputTexts.h"
#include "gui/grid/CellPainter.h"
#include "gui/output/GridPages.h"
#include "gui/output/PageFlow.h"
#include "gui/output/PdfExport.h"
#include "gui/ui/ColumnWidths.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One height in grid units for the title row, every data row and the cell layouts, so grid units
// and page points differ only by the PageFlow scale.
constexpr double kRowHeight = 32;

// A result grid of titles and rows "S-1", "S-2"... with the column widths of the window at
// its defined size.
std::unique_ptr<SnpGrid> resultGrid(int dataRows)
{
    // Row 0 holds the column titles, so the grid has one row more than dataRows.
    auto grid = std::make_unique<SnpGrid>();
    grid->SetRowCount(dataRows + 1);
    for (int column = 0; column < kSnpColumnCount; ++column)
        grid->SetCells(column, 0, SnpColumnTitle(static_cast<SnpColumn>(column)));
    for (int row = 1; row <= dataRows; ++row) {
        // Six texts per data row, one per column, with the row number in the SNP, Other Names,
        // rs-number and Location texts so rows can be told apart on the page.
        const QStringList cells = {QStringLiteral("S-%1").arg(row), QStringLiteral("R1b1a"), QStringLiteral("Z%1").arg(row),
                                   QStringLiteral("rs%1").arg(row), QStringLiteral("2,800,%1").arg(100 + row),
                                   QStringLiteral("A -> G")};
        for (int column = 0; column < cells.size(); ++column)
            grid->SetCells(column, row, cells[column]);
    }
    return grid;
}

// The picture of a result grid with one selected row and, when focusedColumn is not -1, the
// focused cell in it.
GridPicture pictureOf(const SnpGrid &grid, int selectedRow = 1, int focusedColumn = -1)
{
    GridPicture picture;
    picture.grid = &grid;
    // The six widths for a 640-wide window are copied into the picture's own array; pageFlow_data
    // gives their sum as 620.5.
    const std::array<float, 6> widths = SnpColumnWidths(640);
    std::copy(widths.begin(), widths.end(), picture.columnWidths.begin());
    picture.titleRowHeight = kRowHeight;
    picture.rowHeight = kRowHeight;
    // Captured by value so the picture outlives this call. The selection flag is passed as both
    // the second and the fourth argument. The focus flag is set in every row of focusedColumn, the
    // title row included, and with -1 it matches no column because columns start at 0.
    picture.layoutOf = [selectedRow, focusedColumn](int column, int row) {
        const CellState state = CellStateOf(row, row == selectedRow, column == focusedColumn, row == selectedRow);
        return LayoutForCell(GridKind::Result, column, row, state, false, kRowHeight);
    };
    return picture;
}

QString exportTo(const QTemporaryDir &dir, const GridPicture &picture)
{
    // Always the same name, so a second export into the same folder replaces the first;
    // textsAsDrawText's reference file uses another name so both are kept.
    const QString path = dir.filePath(QStringLiteral("KELV.pdf"));
    // An empty callback: the export runs without progress reports and cannot be cancelled.
    SavePdf(GridPages(picture, PdfPageSettings(), PrintHeader(QStringLiteral("M269"))), path, {});
    return path;
}

// The first page of the export drawn the plain way through Qt's own PDF engine: each cell by
// PaintCell, the header and the page number by drawText, at the export's resolution.
QString paintedWithQt(const QTemporaryDir &dir, const GridPicture &picture)
{
    const QString path = dir.filePath(QStringLiteral("painted.pdf"));
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    // Resolution is in dots per inch and a point is 1/72 inch, so at 1200 dpi a point is about
    // 16.67 device units.
    const double dotsPerPoint = writer.resolution() / 72.0;
    const PageSettings settings = PdfPageSettings();
    for (const auto &[band, text] : {std::pair{settings.header, PrintHeader(QStringLiteral("M269"))},
                                     std::pair{settings.pageNumber, QStringLiteral("Page 1")}}) {
        QFont font;
        font.setFamilies(GridFontFamilies(band.fontFamily));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(band.fontSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // A band whose alignment includes Qt::AlignRight is placed at the page foot, at 792 points
        // less its bottom margin and height. Any other band is placed at its top margin.
        const double top = band.alignment & Qt::AlignRight ? 792 - band.margins.bottom() - band.height : band.margins.top();
        // The band spans the 612-point Letter width less its left and right margins.
        const QRectF box(band.margins.left(), top, 612 - band.margins.left() - band.margins.right(), band.height);
        painter.drawText(QRectF(box.topLeft() * dotsPerPoint, box.size() * dotsPerPoint),
                         static_cast<int>(band.alignment), text);
    }
    // 572 points is the 612-point width less 20 points on each side, so the grid fills that width.
    // With a width of 620.5 the scale is about 0.922 points per grid unit, then multiplied into
    // device units.
    const double scale = 572 / picture.Width() * dotsPerPoint;
    // The grid's top edge is 50 points down; the export is expected to place it the same way.
    double y = 50 * dotsPerPoint;
    // Every row is drawn, so only grids short enough for one page give a faithful reference; the
    // callers use three data rows.
    for (int row = 0; row < picture.grid->RowCount(); ++row) {
        double x = 20 * dotsPerPoint;
        for (int column = 0; column < kSnpColumnCount; ++column) {
            const QRectF cell(x, y, picture.columnWidths[column] * scale, kRowHeight * scale);
            PaintCell(painter, cell, picture.grid->Cells(column, row), picture.layoutOf(column, row), scale);
            x += cell.width();
        }
        y += kRowHeight * scale;
    }
    return path;
}

// The words of a page in the order of their texts and places, to compare two files whose
// readers may take the words of one line in another order.
QList<std::pair<QString, QRectF>> sortedWords(const QString &pdf)
{
    // Only page 1 is read, which holds the whole grid of the callers.
    QList<std::pair<QString, QRectF>> words = Poppler::pageWords(pdf, 1);
    // Sorting by text first pairs each word with the same word in the other file. Ties between
    // equal words are broken by the top edge and then the left edge, rounded to whole points.
    std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
        return std::tuple(a.first, qRound(a.second.top()), qRound(a.second.left()))
               < std::tuple(b.first, qRound(b.second.top()), qRound(b.second.left()));
    });
    return words;
}

// Each component within one step, as a renderer's rounding leaves a fill.
bool isAbout(const QColor &found, const QColor &wanted)
{
    // A tolerance of one step per channel; alpha is ignored.
    return qAbs(found.red() - wanted.red()) <= 1 && qAbs(found.green() - wanted.green()) <= 1
           && qAbs(found.blue() - wanted.blue()) <= 1;
}

} // namespace

class TestGridPages : public QObject
{
    Q_OBJECT

private slots:
    void pageFlow_data();
    void pageFlow();
    void pdfPages();
    void textsAsDrawText_data();
    void textsAsDrawText();
    void cellsAsOnScreen_data();
    void cellsAsOnScreen();
    void fillsOfEveryPage_data();
    void fillsOfEveryPage();
    void cancelKeepsTheOldFile();
    void missingFolderIsNotCreated();
    void failedWriteIsReported();
};

void TestGridPages::pageFlow_data()
{
    QTest::addColumn<double>("areaWidth");
    QTest::addColumn<double>("areaHeight");
    QTest::addColumn<double>("gridWidth");
    QTest::addColumn<double>("titleRowHeight");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<double>("scale");
    // The rows each page ends before.
    QTest::addColumn<QList<int>>("pageEnds");

    // US Letter less the margins; the window's columns at its defined width of 640: 692 points
    // are 750.7 grid units, so the first page takes the title and 22 rows, the others 23.
    QTest::newRow("letter, 1,000 data rows") << 572.0 << 692.0 << 620.5 << 32.0 << 1001 << 572.0 / 620.5
                                            << [] {
                                                   // The first page holds the title and 22 data rows,
                                                   // so it ends before row 23; each later page adds 23
                                                   // rows. The list runs 23, 46, … 989, and the last
                                                   // page ends at 1001 with its 12 remaining rows.
                                                   QList<int> ends{23};
                                                   while (ends.last() + 23 < 1001)
                                                       ends << ends.last() + 23;
                                                   ends << 1001;
                                                   return ends;
                                               }();
    // 320 / 32 = 10 rows exactly, so the tenth row's bottom edge meets the area's bottom and it
    // still fits.
    QTest::newRow("a row that ends on the bottom edge stays") << 100.0 << 320.0 << 100.0 << 32.0 << 25 << 1.0
                                                             << QList<int>{10, 20, 25};
    // A 200-wide area over a 100-wide grid gives scale 2, so each row takes 64 points and 640
    // points again hold 10 rows.
    QTest::newRow("doubled in scale, half the rows") << 200.0 << 640.0 << 100.0 << 32.0 << 25 << 2.0
                                                    << QList<int>{10, 20, 25};
    // 64 + 8 × 32 = 320, so the first page holds the title and 8 data rows and ends before row 9;
    // later pages hold 10.
    QTest::newRow("a taller title row") << 100.0 << 320.0 << 100.0 << 64.0 << 25 << 1.0
                                        << QList<int>{9, 19, 25};
    QTest::newRow("title row only") << 100.0 << 320.0 << 100.0 << 32.0 << 1 << 1.0 << QList<int>{1};
    // Each row is taller than the 20-point area, yet every page still takes one row, so the flow
    // always moves on.
    QTest::newRow("rows taller than the page, one a page") << 100.0 << 20.0 << 100.0 << 32.0 << 3 << 1.0
                                                          << QList<int>{1, 2, 3};
    // A zero grid width gives scale 1 rather than a division by zero.
    QTest::newRow("a grid without width keeps its size") << 100.0 << 320.0 << 0.0 << 32.0 << 12 << 1.0
                                                        << QList<int>{10, 12};
}

void TestGridPages::pageFlow()
{
    QFETCH(double, areaWidth);
    QFETCH(double, areaHeight);
    QFETCH(double, gridWidth);
    QFETCH(double, titleRowHeight);
    QFETCH(int, rowCount);
    QFETCH(double, scale);
    QFETCH(QList<int>, pageEnds);

    const PageFlow flow(areaWidth, areaHeight, gridWidth, titleRowHeight, kRowHeight, rowCount);
    // QCOMPARE compares doubles fuzzily, so 572.0 / 620.5 need not match to the last bit.
    QCOMPARE(flow.Scale(), scale);
    QCOMPARE(flow.PageCount(), pageEnds.size());
    for (int page = 0; page < flow.PageCount(); ++page) {
        // Each page starts where the one before ended and the first starts at 0, so the pages
        // cover every row once, with no gap or overlap.
        QCOMPARE(flow.FirstRow(page), page == 0 ? 0 : pageEnds[page - 1]);
        QCOMPARE(flow.EndRow(page), pageEnds[page]);
    }
}

void TestGridPages::pdfPages()
{
    // 60 data rows plus the title make 61 rows, ending pages at 23, 46 and 61.
    const auto grid = resultGrid(60);
    QTemporaryDir dir;
    const QString pdf = exportTo(dir, pictureOf(*grid));

    // 23 rows on the first page (the title and 22 data rows), then 23 a page.
    const int pages = 3;
    // Every page is Letter, 612 × 792 points.
    QCOMPARE(Poppler::pageSizes(pdf), QList<QSizeF>(pages, QSizeF(612, 792)));
    QStringList snps;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = Poppler::pageLines(pdf, page);
        // The page text is printed on failure so a wrongly laid-out page can be seen.
        QVERIFY2(lines.size() > 2, qPrintable(Poppler::pageText(pdf, page)));
        QCOMPARE(lines.takeFirst(), QStringLiteral("Y-DNA SNP M269 and its known downstream SNPs"));
        QCOMPARE(lines.takeLast(), QStringLiteral("Page %1").arg(page));
        const QString titles = QStringLiteral("SNP Haplogroup Other Names rs-number Location Mutation");
        // The title row appears on page 1 only; the check below fails if a later page repeats it.
        if (page == 1)
            QCOMPARE(lines.takeFirst().simplified(), titles);
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(QLatin1String("Haplogroup")), qPrintable(line));
            // The first word of each grid line is its SNP, since the "S-n" texts hold no space.
            snps << line.section(u' ', 0, 0);
        }
    }
    // The SNPs gathered over all pages must equal the grid's first column in order, so no row is
    // lost or repeated at a page break.
    QCOMPARE(snps, columnTexts(*grid, 0));

    const auto fonts = Poppler::fonts(pdf);
    QVERIFY(!fonts.empty());
    // Each listed font must report "yes" as embedded.
    for (const auto &[name, embedded] : fonts)
        QVERIFY2(embedded == QLatin1String("yes"), qPrintable(name));
    // Embedded subset fonts carry a prefix before the face name, hence endsWith rather than a
    // comparison of the whole name.
    const auto isArial = [](const auto &font) { return font.first.endsWith(QLatin1String("LiberationSans")); };
    QVERIFY(std::any_of(fonts.begin(), fonts.end(), isArial));
    // The header and the page number stand in the cells' face.
    for (const QString &face : Poppler::fontFaces(pdf))
        QVERIFY2(face.startsWith(QLatin1String("LiberationSans")), qPrintable(face));
}

void TestGridPages::textsAsDrawText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wordWrap");

    QTest::newRow("the list as it comes") << 0 << QStringLiteral("S-1") << false;
    // Column 1 is Haplogroup, 2 Other Names, 4 Location and 5 Mutation, as in the title row.
    QTest::newRow("too long for its cell, clipped") << 1 << QStringLiteral("R1b1a1b1a1a2c1a1a1a1a1a1a1a1") << false;
    QTest::newRow("wrapped onto two lines") << 2 << QStringLiteral("CTS1 CTS22 CTS333 Z4444") << true;
    QTest::newRow("wrapped beyond the row, cut") << 2 << QStringLiteral("A1 B2 C3 D4 E5 F6 G7 H8 I9 J10 K11 L12 M13 N14")
                                                 << true;
    QTest::newRow("wrapped, trailing") << 4 << QStringLiteral("2,800,100 2,800,200 2,800,300") << true;
    QTest::newRow("wrapped, centred") << 5 << QStringLiteral("A->G C->T G->A T->C") << true;
    QTest::newRow("a line feed breaks the line") << 0 << QStringLiteral("L1\nL2") << false;
    QTest::newRow("a carriage return is a space") << 0 << QStringLiteral("L1\rL2") << false;
    QTest::newRow("a character of another face") << 0 << QStringLiteral("DYS\u2295 1") << false;
    QTest::newRow("ligatures") << 2 << QStringLiteral("office ff fi") << false;
    // In Liberation Sans these letters are the glyphs whose codes a literal string escapes.
    QTest::newRow("glyph codes a string escapes") << 0 << QStringLiteral("F*yE") << false;
}

// Every word of the first page where Qt's own drawText puts it, to a hundredth of a point.
void TestGridPages::textsAsDrawText()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, wordWrap);

    const auto grid = resultGrid(3);
    // The text goes into row 2, the second data row, which is never selected in this test.
    grid->SetCells(column, 2, text);
    GridPicture picture = pictureOf(*grid);
    // Replaces pictureOf's layout: row 1 is selected, no cell is focused, and wordWrap applies to
    // every cell.
    picture.layoutOf = [wordWrap](int column, int row) {
        const CellState state = CellStateOf(row, row == 1, false, false);
        return LayoutForCell(GridKind::Result, column, row, state, wordWrap, kRowHeight);
    };
    QTemporaryDir dir;
    // Two file names in one folder, so the reference and the export do not overwrite each other.
    const auto expected = sortedWords(paintedWithQt(dir, picture));
    const auto found = sortedWords(exportTo(dir, picture));

    QVERIFY(!expected.isEmpty());
    // Equal counts first, so a missing or extra word fails here rather than as a mismatched pair.
    QCOMPARE(found.size(), expected.size());
    for (qsizetype index = 0; index < found.size(); ++index) {
        const auto &[word, box] = found[index];
        QCOMPARE(word, expected[index].first);
        const QRectF &wanted = expected[index].second;
        // All four edges of each word box must lie within 0.01 points of the reference.
        for (const double difference : {box.left() - wanted.left(), box.top() - wanted.top(),
                                        box.right() - wanted.right(), box.bottom() - wanted.bottom()})
            QVERIFY2(qAbs(difference) < 0.01, qPrintable(word));
    }
}

void TestGridPages::cellsAsOnScreen_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("title row") << 1 << 0 << QColor(0xEE, 0xF2, 0xF9);
    // The focused column's title takes its own fill, because the focus flag is also set in the
    // title row.
    QTest::newRow("title of the focused cell's column") << 0 << 0 << QColor(0xB0, 0xC4, 0xDE);
    QTest::newRow("first data row, normal") << 1 << 1 << QColor(0xF6, 0xF8, 0xFC);
    // Even data rows take the band fill and odd ones the normal fill.
    QTest::newRow("second data row, band") << 1 << 2 << QColor(0xFF, 0xFF, 0xFE);
    QTest::newRow("selected row") << 1 << 3 << QColor(0x87, 0xCE, 0xEB);
    QTest::newRow("focused cell") << 0 << 3 << QColor(0x74, 0xBD, 0xF4);
    QTest::newRow("Mutation column, band") << 5 << 4 << QColor(0xFF, 0xFF, 0xFE);
}

// The fill of a cell, sampled on the page near its top-left corner, where no text lies.
void TestGridPages::cellsAsOnScreen()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QColor, fill);

    const auto grid = resultGrid(5);
    // Row 3 is selected and column 0 focused, so cell (0, 3) is both selected and focused.
    const GridPicture picture = pictureOf(*grid, 3, 0);
    QTemporaryDir dir;
    // At 144 dpi one point is two pixels.
    constexpr int dotsPerInch = 144;
    const QImage page = Poppler::renderPage(exportTo(dir, picture), 1, dotsPerInch);
    QVERIFY(!page.isNull());

    const double scale = 572 / picture.Width();
    double x = 0;
    for (int left = 0; left < column; ++left)
        x += picture.columnWidths[left];
    // The title row is as tall as a data row here, so row n starts 32 × n grid units down.
    const double y = row == 0 ? 0 : kRowHeight * row;
    // 6 grid units right and 4 down lies inside the cell, past its border and before its text,
    // offset by the 20-point left margin and the 50-point top margin.
    const QPointF points(20 + (x + 6) * scale, 50 + (y + 4) * scale);
    // Points times 144/72 give pixels.
    const QColor found = page.pixelColor((points * dotsPerInch / 72).toPoint());
    QVERIFY2(isAbout(found, fill), qPrintable(found.name() + QLatin1String(" instead of ") + fill.name()));
}

void TestGridPages::fillsOfEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rowOnPage");
    QTest::addColumn<QColor>("fill");

    // Rows alternate in colour and a page holds an odd number of them, so full pages alternate
    // between two drawings of fills and borders; the last page is shorter.
    const QColor normal(0xF6, 0xF8, 0xFC);
    // 121 rows end pages at 23, 46, 69, 92, 115 and 121. Odd rows take the normal fill, so
    // rowOnPage is 1 on pages that start on an even row (46, 92) to sample an odd row.
    QTest::newRow("second page, row 23") << 2 << 0 << normal;
    QTest::newRow("third page, row 47") << 3 << 1 << normal;
    QTest::newRow("fourth page, row 69, as the second") << 4 << 0 << normal;
    QTest::newRow("fifth page, row 93, as the third") << 5 << 1 << normal;
    QTest::newRow("last page, row 115") << 6 << 0 << normal;
    // The last page holds rows 115 to 120, so its seventh place is empty paper.
    QTest::newRow("last page, below its last row") << 6 << 6 << QColor(Qt::white);
    QTest::newRow("last page, its foot") << 6 << 22 << QColor(Qt::white);
}

// The fill of the first column of a row of a later page, sampled where no text lies, and the
// header, drawn with the fills, and its number.
void TestGridPages::fillsOfEveryPage()
{
    QFETCH(int, page);
    QFETCH(int, rowOnPage);
    QFETCH(QColor, fill);

    const auto grid = resultGrid(120);
    const GridPicture picture = pictureOf(*grid);
    QTemporaryDir dir;
    // At 72 dpi one pixel is one point, so no conversion is needed below.
    constexpr int dotsPerInch = 72;
    const QString pdf = exportTo(dir, picture);
    // 121 rows need six pages.
    QCOMPARE(Poppler::pageCount(pdf), 6);
    const QStringList lines = Poppler::pageLines(pdf, page);
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.first(), QStringLiteral("Y-DNA SNP M269 and its known downstream SNPs"));
    QCOMPARE(lines.last(), QStringLiteral("Page %1").arg(page));
    const QImage image = Poppler::renderPage(pdf, page, dotsPerInch);
    QVERIFY(!image.isNull());

    const double scale = 572 / picture.Width();
    // No title row on later pages: row rowOnPage starts kRowHeight × rowOnPage grid units below
    // the grid's top.
    const QColor found = image.pixelColor(QPointF(20 + 6 * scale, 50 + (kRowHeight * rowOnPage + 4) * scale).toPoint());
    QVERIFY2(isAbout(found, fill), qPrintable(found.name() + QLatin1String(" instead of ") + fill.name()));
}

void TestGridPages::cancelKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KELV.pdf"));
    // An earlier file at the same path, which the cancelled export must leave untouched.
    writeFile(path, "the older export");
    // 201 rows fill nine pages: 23 on each of eight, then 17.
    const auto grid = resultGrid(200);
    const GridPages pages(pictureOf(*grid), PdfPageSettings(), PrintHeader(QStringLiteral("M269")));

    QList<int> reported;
    const bool saved = SavePdf(pages, path, [&reported](int done, int count) {
        reported << done << count;
        // Returning false cancels: the export goes on after page 1 and stops after page 2, giving
        // the reports (1, 9) and (2, 9).
        return done < 2;
    });

    QVERIFY(!saved);
    QCOMPARE(reported, (QList<int>{1, 9, 2, 9}));
    QCOMPARE(readBytes(path), QByteArray("the older export"));
    // Only the old file remains, so the cancelled export leaves no other file in the folder.
    QCOMPARE(folderEntries(dir.path()), QStringList{"KELV.pdf"});
}

void TestGridPages::missingFolderIsNotCreated()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Missing"));
    // The export path inside a folder that does not exist; the expected message shows it ends in
    // KELV.pdf.
    const QString path = ExportPath(folder);
    const auto grid = resultGrid(3);
    const GridPages pages(pictureOf(*grid), PdfPageSettings(), PrintHeader(QStringLiteral("M269")));

    try {
        // SavePdf must throw a KelvError here; returning at all fails the test.
        SavePdf(pages, path, {});
        QFAIL("the export to a missing folder succeeded");
    } catch (const KelvError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot create file \"%1/KELV.pdf\". No such file or directory").arg(folder));
    }
    // The failed export must not create the folder.
    QVERIFY(!QFileInfo::exists(folder));
}

// A device that takes no more bytes, as a full disk, fails the document rather than ending it.
void TestGridPages::failedWriteIsReported()
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    // Open read-only, so every write to the buffer fails.
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    const auto grid = resultGrid(60);
    const GridPages pages(pictureOf(*grid), PdfPageSettings(), PrintHeader(QStringLiteral("M269")));
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());

    QList<int> reported;
    // Written straight to the device at 1200 dpi, bypassing SavePdf.
    const auto outcome = pages.Write(readOnly, letter, 1200, QString(), [&reported](int done, int) {
        reported << done;
        return true;
    });

    QCOMPARE(outcome, GridPages::Outcome::Failed);
    // The callback is never called, so no page is reported as done before the failure.
    QCOMPARE(reported, QList<int>());
}

QTEST_MAIN(TestGridPages)
#include "test_gridpages.moc"
