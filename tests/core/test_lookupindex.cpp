#include "support/NumberFormats.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/lookup/DownstreamList.h"
#include "core/lookup/FindSnpRow.h"
#include "core/lookup/LookupIndex.h"
#include "core/text/AutomaticCompare.h"

#include <QSet>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <optional>

using IndexRows = QList<QPair<QString, QString>>;

namespace {

// The rows of a sorted downstream list ordered by haplogroup, then by the other columns: the
// order in which two lists can be compared whatever order the sort gave rows with equal
// haplogroups. Empty, with a message, when the list is not in the sort order.
std::vector<int> canonical(const SnpGrid &list, QString &disorder)
{
    for (int row = 2; row < list.RowCount(); ++row) {
        if (CompareAutomatic(list.CellView(1, row - 1), list.CellView(1, row)) > 0) {
            disorder = QStringLiteral("rows %1 and %2 out of order").arg(row - 1).arg(row);
            return {};
        }
    }
    std::vector<int> rows(std::size_t(std::max(list.RowCount() - 1, 0)));
    std::iota(rows.begin(), rows.end(), 1);
    // The list is in haplogroup order: only each run of equal haplogroups is ordered further.
    for (auto run = rows.begin(); run != rows.end();) {
        const auto runEnd = std::find_if(run, rows.end(), [&](int row) { return list.CellView(1, row) != list.CellView(1, *run); });
        std::sort(run, runEnd, [&list](int a, int b) {
            for (const int column : {0, 2, 3, 4, 5}) {
                const int order = list.CellView(column, a).compare(list.CellView(column, b));
                if (order != 0)
                    return order < 0;
            }
            return false;
        });
        run = runEnd;
    }
    return rows;
}

bool sameRows(const SnpGrid &a, const std::vector<int> &rowsA, const SnpGrid &b, const std::vector<int> &rowsB)
{
    if (rowsA.size() != rowsB.size())
        return false;
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        for (int column = 0; column < 6; ++column) {
            if (a.CellView(column, rowsA[i]) != b.CellView(column, rowsB[i]))
                return false;
        }
    }
    return true;
}

// Looks entries up in a loaded index and a grid of the same rows as DoIt does, the first
// through its lookup index and the second by scanning, and tells what differs. The scanned list of the last
// haplogroup is kept, as entries come grouped by haplogroup.
class PathComparer
{
public:
    PathComparer(LoadedIndex &indexed, SnpGrid &scanned) : m_indexed(indexed), m_scanned(scanned) {}

    QString differenceFor(const QString &entry)
    {
        const int row = FindSnpRow(m_indexed.Grid(), entry, m_indexed.Lookup());
        const int scannedRow = FindSnpRow(m_scanned, entry);
        if (row != scannedRow)
            return QStringLiteral("%1: row %2, scanning finds %3").arg(entry).arg(row).arg(scannedRow);
        if (row == 0)
            return {};
        const QString haplogroup = m_indexed.Grid().Cells(1, row);
        QString disorder;
        if (!m_haplogroup || *m_haplogroup != haplogroup) {
            m_haplogroup = haplogroup;
            FillDownstreamList(m_scanned, m_fromScan, haplogroup);
            m_fromScan.SetSortColumn(1);
            m_scanRows = canonical(m_fromScan, disorder);
        }
        SnpGrid fromIndex;
        FillDownstreamList(m_indexed.Grid(), fromIndex, haplogroup, m_indexed.Lookup());
        fromIndex.SetSortColumn(1);
        const std::vector<int> indexRows = canonical(fromIndex, disorder);
        if (!disorder.isEmpty())
            return entry + QStringLiteral(": ") + disorder;
        if (fromIndex.RowCount() != m_fromScan.RowCount())
            return QStringLiteral("%1: %2 rows, scanning lists %3").arg(entry).arg(fromIndex.RowCount()).arg(m_fromScan.RowCount());
        if (!sameRows(fromIndex, indexRows, m_fromScan, m_scanRows))
            return entry + QStringLiteral(": the lists hold different rows");
        return {};
    }

private:
    LoadedIndex &m_indexed;
    SnpGrid &m_scanned;
    std::optional<QString> m_haplogroup;
    SnpGrid m_fromScan;
    std::vector<int> m_scanRows;
};

QString differenceBetweenPaths(LoadedIndex &indexed, SnpGrid &scanned, const QString &entry)
{
    return PathComparer(indexed, scanned).differenceFor(entry);
}

// An index grid with titles and, per row, a SNP and a haplogroup; other columns derived.
void fillIndex(SnpGrid &grid, const IndexRows &rows)
{
    grid.SetRowCount(int(rows.size()) + 1);
    grid.BeginUpdate();
    for (int i = 0; i < rows.size(); ++i) {
        grid.SetCells(0, i + 1, rows[i].first);
        grid.SetCells(1, i + 1, rows[i].second);
        grid.SetCells(2, i + 1, QStringLiteral("row %1").arg(i + 1));
    }
    grid.EndUpdate();
}

} // namespace

class TestLookupIndex : public QObject
{
    Q_OBJECT

private slots:
    void bundledIndexScanAndIndexAgreeForEverySnp();
    void pathsAgree_data();
    void pathsAgree();
    void listFullAgrees();
    void aChangeDropsTheIndex();
};

// The real ISOGG 2015 index as start-up loads and cleans it: every distinct SNP name looked up
// through the lookup index gives the row and, once sorted, the list that scanning gives (in a
// grid loaded and cleaned in two steps).
void TestLookupIndex::bundledIndexScanAndIndexAgreeForEverySnp()
{
    LoadedIndex loaded;
    loaded.Load(QStringLiteral(KELV_BUNDLED_INDEX), true, english());
    const SnpGrid &indexed = loaded.Grid();
    SnpGrid scanned;
    scanned.LoadFromCSV(QStringLiteral(KELV_BUNDLED_INDEX), -1);
    CleanIndex(scanned, true, english());
    loaded.BuildLookupIndex();
    QVERIFY(loaded.Lookup());

    // Every distinct name, grouped by haplogroup.
    QSet<QString> seen;
    std::vector<int> firstRows;
    for (int row = 1; row < indexed.RowCount(); ++row) {
        if (!seen.contains(indexed.Cells(0, row))) {
            seen.insert(indexed.Cells(0, row));
            firstRows.push_back(row);
        }
    }
    std::stable_sort(firstRows.begin(), firstRows.end(),
                     [&indexed](int a, int b) { return indexed.CellView(1, a) < indexed.CellView(1, b); });
    PathComparer paths(loaded, scanned);
    int looked = 0;
    for (const int row : firstRows) {
        ++looked;
        const QString difference = paths.differenceFor(indexed.Cells(0, row));
        if (!difference.isEmpty())
            QFAIL(qPrintable(difference));
    }
    QVERIFY(looked > 20000);
    QVERIFY(loaded.Lookup());
}

void TestLookupIndex::pathsAgree_data()
{
    QTest::addColumn<IndexRows>("rows");
    QTest::addColumn<QStringList>("entries");

    // Haplogroups that are numbers compare by value, which code-unit order does not follow.
    QTest::newRow("numbers among the haplogroups")
        << IndexRows{{"A", "-1"}, {"B", "-1.5"}, {"C", "-10"}, {"D", "-1a"}, {"E", "-2"},
                                          {"F", "1"}, {"G", "1.05"}, {"H", "10"}, {"I", "-1.25"}}
        << QStringList{"A", "F", "E"};
    QTest::newRow("case, prefixes and the empty haplogroup")
        << IndexRows{{"A", "J2a1"}, {"B", "J2a10"}, {"C", "J2a"}, {"D", "J2a11b"}, {"E", "J2b"},
                                          {"F", "j2a1a"}, {"G", "J2a1a"}, {"H", "J2"}, {"I", ""}, {"J", "J2a1"}}
        << QStringList{"A", "C", "F", "G", "H", "I", "j", " b "};
    // The list ends at its last row in index order whose SNP cell is not empty.
    QTest::newRow("empty SNP cells at the end")
        << IndexRows{{"S1", "R1b"}, {"", "R1b1"}, {"S3", "R1b2"}, {"", "R1a"}, {"", "R1b"}, {"", "R1b3"}}
        << QStringList{"S1", "S3", " "};
    QTest::newRow("names that differ only in case or blanks")
        << IndexRows{{"m269", "R1b1"}, {"M269", "R1b2"}, {" M269", "R1b3"}, {"\u00E9", "E"}, {"\u00C9", "F"}}
        << QStringList{"M269", "m269 ", "\u00C9", "\u00E9", "\u00E8"};
}

void TestLookupIndex::pathsAgree()
{
    QFETCH(IndexRows, rows);
    QFETCH(QStringList, entries);
    LoadedIndex indexed;
    SnpGrid scanned;
    fillIndex(indexed.Grid(), rows);
    fillIndex(scanned, rows);
    indexed.BuildLookupIndex();

    for (const QString &entry : entries)
        QCOMPARE(differenceBetweenPaths(indexed, scanned, entry), QString());
    QVERIFY(indexed.Lookup());
}

// More matching rows than the list holds: the list keeps the first ones in index order, as
// scanning does, though the index finds them in haplogroup order; and it ends, as always, at
// the last of them whose SNP cell is not empty.
void TestLookupIndex::listFullAgrees()
{
    const QStringList haplogroups = {"R1b1a1a", "R1b1b", "R1b1a10", "R1b", "R1b1a1~", "R1b1a2", "R1b1a1", "R1b1", "R1b1a"};
    constexpr int kMatching = 250100;
    IndexRows rows;
    rows.reserve(kMatching + 1);
    for (int row = 1; row <= kMatching + 1; ++row) {
        // The 249,999th and 249,998th matches have no SNP name.
        const bool nameless = row == 250000 || row == 249999;
        rows.append({nameless ? QString() : QString::number(row),
                     row == 2 ? QStringLiteral("Q") : haplogroups[row % haplogroups.size()]});
    }
    LoadedIndex indexed;
    SnpGrid scanned;
    fillIndex(indexed.Grid(), rows);
    fillIndex(scanned, rows);
    indexed.BuildLookupIndex();

    QCOMPARE(differenceBetweenPaths(indexed, scanned, QStringLiteral("4")), QString());
    SnpGrid list;
    QCOMPARE(FillDownstreamList(indexed.Grid(), list, u"R1b", indexed.Lookup()), kDownstreamRowLimit - 3);
}

void TestLookupIndex::aChangeDropsTheIndex()
{
    LoadedIndex index;
    SnpGrid &grid = index.Grid();
    fillIndex(grid, {{"L21", "R1b1"}, {"M269", "R1b"}});
    index.BuildLookupIndex();
    QCOMPARE(FindSnpRow(grid, u"m269", index.Lookup()), 2);

    grid.SetCells(0, 1, QStringLiteral("M269"));

    QVERIFY(!index.Lookup());
    QCOMPARE(FindSnpRow(grid, u"m269", index.Lookup()), 1);
    index.BuildLookupIndex();
    QCOMPARE(FindSnpRow(grid, u"L21", index.Lookup()), 0);
    QCOMPARE(FindSnpRow(grid, u"m269", index.Lookup()), 1);
}

QTEST_GUILESS_MAIN(TestLookupIndex)
#include "test_lookupindex.moc"
