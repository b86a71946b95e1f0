/*
 * Checks that SnpGridModel mirrors an SnpGrid and announces changes with few signals. A standalone
 * bulk operation, or an outermost BeginUpdate/EndUpdate bracket, gives one model reset. An
 * operation that changes nothing gives no signal. A lone cell write outside a bracket gives one
 * dataChanged, or one headerDataChanged for a title. Each test loads a CSV fixture written once in
 * initTestCase, wraps the grid in Watched, runs an operation, then compares the spy counts and
 * walks the whole model against the grid with differenceFromGrid.
 */
#include "support/FixtureFiles.h"

#include "core/KelvError.h"
#include "core/index/SnpGrid.h"
#include "gui/ui/SnpGridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using GridOp = std::function<void(SnpGrid &)>;
// Lets a lambda that mutates a grid be a QTest data column, so each row of
// oneResetPerOutermostBracket_data carries its own operation.
Q_DECLARE_METATYPE(GridOp)

namespace {

// A grid and, over it, the model, the model's self-check and a view, the way the main
// window puts them together; spies count what the model announces.
struct Watched
{
    // Members are built in declaration order, so model exists before tester, and the spies take
    // its address; the view is attached only in the body, once every spy is listening.
    explicit Watched(SnpGrid &grid)
        : model(grid),
          tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal),
          aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset),
          reset(&model, &QAbstractItemModel::modelReset),
          dataChanged(&model, &QAbstractItemModel::dataChanged),
          headerChanged(&model, &QAbstractItemModel::headerDataChanged),
          rowsInserted(&model, &QAbstractItemModel::rowsInserted),
          rowsRemoved(&model, &QAbstractItemModel::rowsRemoved)
    {
        // A real, shown view queries rowCount, data and headerData after each signal, so its
        // reactions are exercised along with the model's own checks.
        view.setModel(&model);
        view.resize(640, 480);
        view.show();
    }

    void clearSpies()
    {
        for (QSignalSpy *spy : {&aboutToReset, &reset, &dataChanged, &headerChanged, &rowsInserted, &rowsRemoved})
            spy->clear();
    }

    SnpGridModel model;
    // In Fatal mode any broken model rule reported by the tester stops the run at once instead of
    // being logged.
    QAbstractItemModelTester tester;
    QTableView view;
    // Fires at the first change inside a bracket, while reset waits for the outermost EndUpdate,
    // so mid-bracket the two counts can differ.
    QSignalSpy aboutToReset;
    QSignalSpy reset;
    QSignalSpy dataChanged;
    QSignalSpy headerChanged;
    QSignalSpy rowsInserted;
    QSignalSpy rowsRemoved;
};

// The model shows exactly the grid: row 0 as the header, grid row r as model row r - 1.
QString differenceFromGrid(const SnpGridModel &model, const SnpGrid &grid)
{
    // Both an empty grid and a grid holding only its title row give zero model rows; qMax keeps
    // the expected count from going to -1 when RowCount is 0.
    if (model.rowCount() != qMax(grid.RowCount() - 1, 0))
        return QStringLiteral("rowCount %1 for RowCount %2").arg(model.rowCount()).arg(grid.RowCount());
    if (model.columnCount() != grid.ColumnCount())
        return QStringLiteral("columnCount %1 for ColumnCount %2").arg(model.columnCount()).arg(grid.ColumnCount());
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString() != grid.Cells(column, 0))
            return QStringLiteral("header %1").arg(column);
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row, column)).toString() != grid.Cells(column, row + 1))
                return QStringLiteral("cell (%1, %2)").arg(column).arg(row + 1);
    }
    // An empty string means no difference; callers test isEmpty and otherwise print the first
    // mismatch found.
    return {};
}

} // namespace

class TestSnpGridModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneResetPerOutermostBracket_data();
    void oneResetPerOutermostBracket();
    void resetWaitsForTheOutermostBracket();
    void singleCellWriteIsOneDataChanged_data();
    void singleCellWriteIsOneDataChanged();
    void readOnlyColumnsAreNotEditable();
    void bundledIndexLoadsWithOneReset();

private:
    QTemporaryDir m_dir;
    QString m_small;
    QString m_wide;
};

void TestSnpGridModel::initTestCase()
{
    // m_dir lives for the whole test case, so the fixture paths stay valid in every _data function
    // and test.
    QVERIFY(m_dir.isValid());
    // LoadFromCSV puts the file's first line at grid row 1 under an empty row 0, so these four
    // lines give RowCount 5, with "M269" at (0, 1) and (5, 4) as the last cell.
    m_small = writeFixture(m_dir,
                           "M269,R1b1a2,,rs9786153,22739367,T->C\r\n"
                           "L21,R1b1a2a1a2c,S145,rs11799226,15654428,C->G\r\n"
                           "U106,R1b1a2a1a1,S21,rs16981293,8685920,C->T\r\n"
                           "P312,R1b1a2a1a2,S116,rs34276300,22157311,C->A\r\n",
                           QStringLiteral("small.csv"));
    // The first line has eight fields and the last only two, with an empty line between: the grid
    // becomes eight columns wide, keeps the empty line as a row and has RowCount 4, so the model
    // shows 3 rows with "2" at model (2, 1).
    m_wide = writeFixture(m_dir, "a,b,c,d,e,f,g,h\r\n\r\n1,2\r\n", QStringLiteral("wide.csv"));
}

void TestSnpGridModel::oneResetPerOutermostBracket_data()
{
    QTest::addColumn<GridOp>("op");
    QTest::addColumn<int>("resets");

    // The lambdas outlive this function, so each captures its own copy of the paths instead of
    // reaching back through this.
    const QString small = m_small;
    const QString wide = m_wide;
    const QString missing = m_dir.filePath(QStringLiteral("missing.csv"));
    QTest::newRow("load") << GridOp([small](SnpGrid &g) { g.LoadFromCSV(small, -1); }) << 1;
    QTest::newRow("load of a wider file") << GridOp([wide](SnpGrid &g) { g.LoadFromCSV(wide, -1); }) << 1;
    QTest::newRow("Clear, then load, in one bracket") << GridOp([wide](SnpGrid &g) {
        g.BeginUpdate();
        g.Clear();
        g.LoadFromCSV(wide, -1);
        g.EndUpdate();
    }) << 1;
    // A load that throws must announce no reset, and the model must still match the grid
    // afterwards.
    QTest::newRow("failed load") << GridOp([missing](SnpGrid &g) {
        try {
            g.LoadFromCSV(missing, -1);
        } catch (const KelvError &) {
        }
    }) << 0;
    QTest::newRow("Clear") << GridOp([](SnpGrid &g) { g.Clear(); }) << 1;
    // Growing from 5 to 250000 rows is one reset, never rowsInserted, however many rows are added.
    QTest::newRow("SetRowCount up") << GridOp([](SnpGrid &g) { g.SetRowCount(250000); }) << 1;
    QTest::newRow("SetRowCount down") << GridOp([](SnpGrid &g) { g.SetRowCount(3); }) << 1;
    QTest::newRow("SetRowCount to the title row") << GridOp([](SnpGrid &g) { g.SetRowCount(1); }) << 1;
    QTest::newRow("SetRowCount to none") << GridOp([](SnpGrid &g) { g.SetRowCount(0); }) << 1;
    // An equal count changes nothing and must emit nothing.
    QTest::newRow("SetRowCount unchanged") << GridOp([](SnpGrid &g) { g.SetRowCount(g.RowCount()); }) << 0;
    QTest::newRow("DeleteRow") << GridOp([](SnpGrid &g) { g.DeleteRow(2); }) << 1;
    QTest::newRow("DeleteRow of the title row") << GridOp([](SnpGrid &g) { g.DeleteRow(0); }) << 1;
    // Row 99 lies past RowCount 5, so nothing is deleted and no reset is sent.
    QTest::newRow("DeleteRow outside") << GridOp([](SnpGrid &g) { g.DeleteRow(99); }) << 0;
    QTest::newRow("sort") << GridOp([](SnpGrid &g) { g.SetSortColumn(1); }) << 1;
    // The second call with the same column is expected to change nothing, so two calls still make
    // one reset.
    QTest::newRow("sort by the sort column again") << GridOp([](SnpGrid &g) {
        g.SetSortColumn(1);
        g.SetSortColumn(1);
    }) << 1;
    // 9 is above the fixture's six columns, so the grid widens; RaiseColumnCount(6) in the
    // do-nothing bracket below is not above it and changes nothing.
    QTest::newRow("RaiseColumnCount") << GridOp([](SnpGrid &g) { g.RaiseColumnCount(9); }) << 1;
    // Changes at two depths, including a write at (5, 19) into a row that SetRowCount(20) just
    // created, must collapse into the one reset at the outer EndUpdate, with no dataChanged for
    // the cell writes.
    QTest::newRow("nested brackets") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(0, 1, QStringLiteral("Z1"));
        g.BeginUpdate();
        g.DeleteRow(3);
        g.SetRowCount(20);
        g.EndUpdate();
        g.SetCells(5, 19, QStringLiteral("A->G"));
        g.EndUpdate();
    }) << 1;
    QTest::newRow("empty bracket") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.BeginUpdate();
        g.EndUpdate();
        g.EndUpdate();
    }) << 0;
    // Each call leaves the grid as it was: same text, a row one past the last, the same row count,
    // row -1, and a column count already reached; so the bracket ends with no reset.
    QTest::newRow("bracket that changes nothing") << GridOp([](SnpGrid &g) {
        g.BeginUpdate();
        g.SetCells(0, 1, g.Cells(0, 1));
        g.SetCells(0, g.RowCount(), QStringLiteral("outside"));
        g.SetRowCount(g.RowCount());
        g.DeleteRow(-1);
        g.RaiseColumnCount(6);
        g.EndUpdate();
    }) << 0;
    // What a lookup does to the result grid: a bracket that rebuilds it, then the sort.
    QTest::newRow("lookup") << GridOp([](SnpGrid &g) {
        // The index is a separate grid with no model attached, so loading it is not counted.
        SnpGrid index;
        index.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
        g.BeginUpdate();
        g.Clear();
        g.ClearSortColumn();
        // Rows are reserved before copying; n counts matches, and each match is copied into grid
        // row n, starting at row 1.
        g.SetRowCount(250000);
        int n = 0;
        for (int row = 1; row < index.RowCount(); ++row)
            if (index.CellView(1, row).startsWith(u"R1b1a2a1a2c"))
                g.CopyCells(index, row, ++n, 6);
        // Trims to the title row plus n matches.
        g.SetRowCount(n + 1);
        g.EndUpdate();
        // Sorting runs after the bracket has closed, so it brings the second of the two expected
        // resets.
        g.SetSortColumn(1);
    }) << 2;
}

void TestSnpGridModel::oneResetPerOutermostBracket()
{
    QFETCH(GridOp, op);
    QFETCH(int, resets);
    SnpGrid grid;
    grid.LoadFromCSV(m_small, -1);
    // Row 0 gets real titles, so the header comparison in differenceFromGrid checks text rather
    // than empty strings.
    for (int column = 0; column < 6; ++column)
        grid.SetCells(column, 0, QStringLiteral("Title %1").arg(column));
    // Watched is built after the grid is prepared, so the load and the title writes above are not
    // counted.
    Watched watched(grid);

    op(grid);

    // Every operation must leave its brackets balanced.
    QVERIFY(!grid.IsUpdating());
    QCOMPARE(watched.aboutToReset.count(), resets);
    QCOMPARE(watched.reset.count(), resets);
    // Bulk changes never come as fine-grained signals: even the cell writes inside brackets are
    // covered by the reset.
    QCOMPARE(watched.dataChanged.count(), 0);
    QCOMPARE(watched.rowsInserted.count(), 0);
    QCOMPARE(watched.rowsRemoved.count(), 0);
    const QString difference = differenceFromGrid(watched.model, grid);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestSnpGridModel::resetWaitsForTheOutermostBracket()
{
    SnpGrid grid;
    grid.LoadFromCSV(m_small, -1);
    Watched watched(grid);

    grid.BeginUpdate();
    grid.BeginUpdate();
    // The first change sends modelAboutToBeReset at once, but the inner EndUpdate does not
    // complete the reset.
    grid.DeleteRow(1);
    grid.EndUpdate();
    QCOMPARE(watched.aboutToReset.count(), 1);
    QCOMPARE(watched.reset.count(), 0);
    grid.SetCells(0, 1, QStringLiteral("Z1"));
    // A whole load inside the bracket adds no reset of its own.
    grid.LoadFromCSV(m_wide, -1);
    QCOMPARE(watched.reset.count(), 0);
    grid.EndUpdate();

    QCOMPARE(watched.aboutToReset.count(), 1);
    QCOMPARE(watched.reset.count(), 1);
    QCOMPARE(watched.dataChanged.count(), 0);
    // Only the final state counts: the model shows the wide file, 3 rows by 8 columns, not the
    // edited small one.
    QCOMPARE(watched.model.rowCount(), 3);
    QCOMPARE(watched.model.columnCount(), 8);
    QCOMPARE(watched.model.data(watched.model.index(2, 1)).toString(), QStringLiteral("2"));
}

void TestSnpGridModel::singleCellWriteIsOneDataChanged_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cellSignals");
    QTest::addColumn<int>("headerSignals");

    // Grid (2, 3) is model (2, 2); dataChanged must name exactly that index as both corners.
    QTest::newRow("data cell") << 2 << 3 << QStringLiteral("S21 and more") << 1 << 0;
    // An empty string still differs from what the last cell held, so it is a change.
    QTest::newRow("last cell") << 5 << 4 << QString() << 1 << 0;
    // Row 0 is the header, so a title write gives headerDataChanged and no dataChanged.
    QTest::newRow("title") << 0 << 0 << QStringLiteral("SNP") << 0 << 1;
    // Writing the text already stored sends no signal.
    QTest::newRow("same text") << 0 << 1 << QStringLiteral("M269") << 0 << 0;
    // Row 5 and column 6 are one past the fixture's last row and column; the write is dropped
    // without a signal.
    QTest::newRow("row outside") << 0 << 5 << QStringLiteral("lost") << 0 << 0;
    QTest::newRow("column outside") << 6 << 1 << QStringLiteral("lost") << 0 << 0;
}

// Outside a bracket a single write keeps the view's selection and scroll position: no reset.
void TestSnpGridModel::singleCellWriteIsOneDataChanged()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, cellSignals);
    QFETCH(int, headerSignals);
    SnpGrid grid;
    grid.LoadFromCSV(m_small, -1);
    Watched watched(grid);

    grid.SetCells(column, row, text);

    QCOMPARE(watched.reset.count(), 0);
    QCOMPARE(watched.dataChanged.count(), cellSignals);
    QCOMPARE(watched.headerChanged.count(), headerSignals);
    if (cellSignals > 0) {
        // Grid row r is model row r - 1.
        const QModelIndex changed = watched.model.index(row - 1, column);
        QCOMPARE(watched.dataChanged.first().at(0).toModelIndex(), changed);
        QCOMPARE(watched.dataChanged.first().at(1).toModelIndex(), changed);
        QCOMPARE(watched.model.data(changed).toString(), text);
    }
    if (headerSignals > 0) {
        QCOMPARE(watched.headerChanged.first().at(0).value<Qt::Orientation>(), Qt::Horizontal);
        QCOMPARE(watched.headerChanged.first().at(1).toInt(), column);
        QCOMPARE(watched.headerChanged.first().at(2).toInt(), column);
        QCOMPARE(watched.model.headerData(column, Qt::Horizontal).toString(), text);
    }
}

void TestSnpGridModel::readOnlyColumnsAreNotEditable()
{
    SnpGrid grid;
    grid.LoadFromCSV(m_wide, -1);
    // Only the first six of wide.csv's eight columns are marked read-only.
    for (int column = 0; column < 6; ++column)
        grid.SetColumnReadOnly(column, true);
    Watched watched(grid);

    for (int column = 0; column < 8; ++column) {
        const Qt::ItemFlags flags = watched.model.flags(watched.model.index(0, column));
        QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
        // Read-only removes only the editable flag; cells stay enabled and selectable.
        QCOMPARE(flags.testFlag(Qt::ItemIsEditable), column >= 6);
    }
}

void TestSnpGridModel::bundledIndexLoadsWithOneReset()
{
    SnpGrid grid;
    // The model starts on an empty grid, so the load is its first content change.
    Watched watched(grid);

    grid.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);

    QCOMPARE(watched.reset.count(), 1);
    // A raw load with no further processing: 20783 model rows are 20784 grid rows, three more than
    // the 20781 that start-up leaves in the index grid (see test_startup).
    QCOMPARE(watched.model.rowCount(), 20783);
    QCOMPARE(watched.model.columnCount(), 6);
    // LoadFromCSV leaves the title row empty; titles such as "SNP" are written later by start-up.
    QCOMPARE(watched.model.headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(watched.model.data(watched.model.index(1, 0)).toString(), QStringLiteral("Name"));
    QCOMPARE(watched.model.data(watched.model.index(20782, 0)).toString(), QStringLiteral("ZW09"));
}

QTEST_MAIN(TestSnpGridModel)
#include "test_snpgridmodel.moc"
