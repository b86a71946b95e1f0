/*
 * Tests CellStore, which keeps every field as a range of one shared UTF-16 text buffer. A row is
 * either narrow or wide. A narrow row has a 32-bit start and a 16-bit end for each field, counted
 * from that start. A wide row has a span for each field, added through addWideRow. packedStore
 * lays out a table the way a loader would, then rewriteRows applies a RowEdit callback to rows 1
 * and up. The result must match the same edit done on plain QStringLists, both before and after
 * compact, and compact must bring wasted() to zero. A second test writes single fields of narrow
 * and wide rows and reads them back.
 */
#include "core/index/CellStore.h"
#include "core/index/RowEdit.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using Table = QList<QStringList>;
using RowRewrite = std::function<void(int row, RowEdit &edit)>;
// What the same rewrite does to a plain row: false drops it.
using PlainRewrite = std::function<bool(int row, QStringList &fields)>;

// Where packedStore puts the data rows in the buffer: in row order, or with the last row first.
enum class Layout { InRowOrder, Reversed };

} // namespace

Q_DECLARE_METATYPE(RowRewrite)
Q_DECLARE_METATYPE(PlainRewrite)
Q_DECLARE_METATYPE(Layout)

namespace {

// The record of a row whose fields lie one after the other from `start`.
CellStore::Row recordOf(CellStore &store, const QStringList &fields, qsizetype start)
{
    // Rows with more fields than a narrow record holds get one absolute span per field, which
    // addWideRow stores. The fields lie one after another, so each span starts where the previous
    // one ended.
    if (fields.size() > CellStore::kNarrowFields) {
        std::vector<CellStore::Span> spans;
        qsizetype at = start;
        for (const QString &field : fields) {
            spans.push_back({quint32(at), quint32(field.size())});
            at += field.size();
        }
        return store.addWideRow(spans.data(), int(spans.size()));
    }
    // A narrow record keeps the start once and, for each field, the end counted from that start.
    // For "M269" and "R1b" at start 100, the ends are 4 and 7. A narrow row's text must therefore
    // stay within the range of quint16.
    CellStore::Row record;
    record.start = quint32(start);
    qsizetype end = 0;
    for (int field = 0; field < fields.size(); ++field) {
        end += fields[field].size();
        record.ends[field] = quint16(end);
    }
    return record;
}

// A store laid out as the loader lays out a file: each row's fields one after the other,
// `slack` unused characters after each row, no room to
// spare beyond. Row 0 holds titles placed after the data rows, as a grid's titles written
// after a load are. Reversed puts the last row first in the buffer.
CellStore packedStore(const Table &rows, int slack, Layout layout)
{
    CellStore store;
    qsizetype total = 0;
    for (const QStringList &fields : rows)
        total += fields.join(QString()).size() + slack;
    store.reserveText(total);
    // Records are set by row index, so the vector is sized first. In the Reversed layout it is
    // then filled out of order.
    store.rows().resize(std::size_t(rows.size()));
    // The order covers rows 1 and up only. This needs at least one row, and sampleRows always
    // gives the title row.
    std::vector<int> order(std::size_t(rows.size()) - 1);
    std::iota(order.begin(), order.end(), 1);
    if (layout == Layout::Reversed)
        std::reverse(order.begin(), order.end());
    qsizetype at = 0;
    for (const int row : order) {
        const QString text = rows[row].join(QString());
        // Characters are copied straight into the buffer through mutableText, into the space that
        // reserveText made.
        std::copy(text.utf16(), text.utf16() + text.size(), store.mutableText() + at);
        store.rows()[std::size_t(row)] = recordOf(store, rows[row], at);
        // The slack characters are skipped, not written. They stay in the buffer as unused space
        // after each row.
        at += text.size() + slack;
    }
    // The text size is set to the end of the data rows before the titles are appended, so
    // appendText places the titles right after the last slack.
    store.setTextSize(at);
    const QString titles = rows[0].join(QString());
    // The offset that appendText returns becomes the start of the title record.
    store.rows()[0] = recordOf(store, rows[0], store.appendText(reinterpret_cast<const char16_t *>(titles.utf16()), titles.size()));
    // Called only once every record, the titles included, points at its text.
    store.recountLiveText();
    return store;
}

// Reads every row back as strings and drops trailing empty fields. Narrow rows, wide rows and rows
// whose last fields were emptied then compare equal to plain tables.
Table contents(const CellStore &store)
{
    Table table;
    for (int row = 0; row < store.rowCount(); ++row) {
        QStringList fields;
        for (int field = 0; field < store.fieldCount(row); ++field)
            fields << store.field(field, row).toString();
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        table << fields;
    }
    return table;
}

// Row 0 is always the six titles, whatever the field count. Data row r holds "r<r>c<f>" in field f
// (row 12, field 3 is "r12c3"), so every field text is different.
Table sampleRows(int count, int fields)
{
    Table rows{{"SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"}};
    for (int row = 1; row <= count; ++row) {
        QStringList line;
        for (int field = 0; field < fields; ++field)
            line << QStringLiteral("r%1c%2").arg(row).arg(field);
        rows << line;
    }
    return rows;
}

} // namespace

class TestCellStore : public QObject
{
    Q_OBJECT

private slots:
    void rewriteRowsMatchesPlainRows_data();
    void rewriteRowsMatchesPlainRows();
    void fieldsOfNarrowAndWideRows_data();
    void fieldsOfNarrowAndWideRows();
};

void TestCellStore::rewriteRowsMatchesPlainRows_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("slack");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<RowRewrite>("rewrite");
    QTest::addColumn<PlainRewrite>("plain");

    // Shorter texts always fit in place.
    const RowRewrite shorten = [](int, RowEdit &edit) { edit.set(0, edit.field(0).left(2)); };
    const PlainRewrite shortenPlain = [](int, QStringList &fields) {
        fields[0] = fields[0].left(2);
        return true;
    };
    // Longer texts fit only where earlier rows left room: the rest are set aside.
    const RowRewrite grow = [](int, RowEdit &edit) {
        // The grown text is built in the QString that edit.buffer(4) returns, not in a local, and
        // is then set from there.
        QString &text = edit.buffer(4);
        text = edit.field(4).toString() + QStringLiteral("+grown");
        edit.set(4, text);
    };
    const PlainRewrite growPlain = [](int, QStringList &fields) {
        fields[4] += QStringLiteral("+grown");
        return true;
    };
    // Dropped rows leave room for the grown ones after them.
    const RowRewrite dropAndGrow = [grow](int row, RowEdit &edit) {
        // Every third row (3, 6, 9, and so on) is dropped. The plain version returns false for the
        // same rows, so they are left out of the expected table.
        if (row % 3 == 0) {
            edit.drop();
            return;
        }
        grow(row, edit);
    };
    const PlainRewrite dropAndGrowPlain = [growPlain](int row, QStringList &fields) {
        // Because && stops early, growPlain never changes a row that is dropped.
        return row % 3 != 0 && growPlain(row, fields);
    };
    // A text too long for a narrow row makes the row wide; emptied fields shrink it.
    const RowRewrite widen = [](int row, RowEdit &edit) {
        // Rows 7, 1007 and 2007 get a 70,000-character field, which is more than a quint16 end can
        // hold. Every other row empties field 5, which contents then trims as a trailing empty
        // field.
        if (row % 1000 == 7) {
            QString &text = edit.buffer(2);
            text = QString(70000, u'w');
            edit.set(2, text);
        } else {
            edit.set(5, QStringView());
        }
    };
    const PlainRewrite widenPlain = [](int row, QStringList &fields) {
        if (row % 1000 == 7)
            fields[2] = QString(70000, u'w');
        else if (fields.size() > 5)
            fields[5].clear();
        return true;
    };

    QTest::newRow("shorter, in row order") << 1000 << 6 << 0 << Layout::InRowOrder << shorten << shortenPlain;
    QTest::newRow("longer, no slack") << 1000 << 6 << 0 << Layout::InRowOrder << grow << growPlain;
    QTest::newRow("longer, line-break slack") << 1000 << 6 << 2 << Layout::InRowOrder << grow << growPlain;
    QTest::newRow("longer, reversed in the buffer") << 1000 << 6 << 2 << Layout::Reversed << grow << growPlain;
    QTest::newRow("drops and longer") << 1000 << 6 << 0 << Layout::InRowOrder << dropAndGrow << dropAndGrowPlain;
    QTest::newRow("rows of eight fields") << 1000 << 8 << 1 << Layout::InRowOrder << grow << growPlain;
    QTest::newRow("narrow to wide and back") << 3000 << 6 << 2 << Layout::InRowOrder << widen << widenPlain;
    // Enough rows for the pass to split them between threads.
    QTest::newRow("many rows, longer") << 110000 << 6 << 2 << Layout::InRowOrder << grow << growPlain;
    QTest::newRow("many rows, drops and longer") << 110000 << 6 << 0 << Layout::InRowOrder << dropAndGrow
                                                 << dropAndGrowPlain;
    QTest::newRow("many rows, reversed") << 110000 << 6 << 0 << Layout::Reversed << grow << growPlain;
}

void TestCellStore::rewriteRowsMatchesPlainRows()
{
    QFETCH(int, rowCount);
    QFETCH(int, fields);
    QFETCH(int, slack);
    QFETCH(Layout, layout);
    QFETCH(RowRewrite, rewrite);
    QFETCH(PlainRewrite, plain);
    const Table rows = sampleRows(rowCount, fields);
    CellStore store = packedStore(rows, slack, layout);
    QCOMPARE(contents(store), rows);

    // The rewrite starts at row 1, so the titles in row 0 stay as they are.
    store.rewriteRows(1, rewrite);

    Table expected{rows[0]};
    for (int row = 1; row < rows.size(); ++row) {
        QStringList fields = rows[row];
        if (plain(row, fields)) {
            // Trailing empty fields are trimmed the way contents trims them, so an emptied field 5
            // compares equal.
            while (!fields.isEmpty() && fields.last().isEmpty())
                fields.removeLast();
            expected << fields;
        }
    }
    const Table rewritten = contents(store);
    // The sizes are compared first and then each row, so a failure reports the first row that
    // differs instead of a whole table of up to 110,000 rows.
    QCOMPARE(rewritten.size(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(rewritten[row], expected[row]);
    // A rewrite may leave unused text behind. compact must reclaim all of it without changing any
    // field.
    QVERIFY(store.wasted() >= 0);
    store.compact();
    QCOMPARE(store.wasted(), 0);
    QCOMPARE(contents(store), expected);
}

void TestCellStore::fieldsOfNarrowAndWideRows_data()
{
    QTest::addColumn<QStringList>("fields");

    // The lengths below are near 65,535, the largest end a narrow record's quint16 can hold.
    QTest::newRow("six fields") << QStringList{"M269", "R1b1a2", "", "rs9786153", "22739367", "T->C"};
    QTest::newRow("seven fields") << QStringList{"a", "b", "c", "d", "e", "f", "g"};
    QTest::newRow("a field of 65,533 characters") << QStringList{QString(65533, u'x')};
    QTest::newRow("a field of 65,534 characters") << QStringList{QString(65534, u'x')};
    QTest::newRow("two fields of 32,767") << QStringList{QString(32767, u'a'), QString(32767, u'b')};
}

// Each row is stored narrow or wide as its texts need; fields read back the same either way,
// and writing one field keeps the others.
void TestCellStore::fieldsOfNarrowAndWideRows()
{
    QFETCH(QStringList, fields);
    CellStore store;
    // Row 1 is the row under test. Row 2 is a neighbour that must keep its text while row 1 is
    // written.
    store.resizeRows(3);
    std::vector<QStringView> views(fields.begin(), fields.end());
    store.setFields(1, views.data(), int(views.size()));
    store.setField(0, 2, QStringLiteral("neighbour"));

    QCOMPARE(store.fieldCount(1), int(fields.size()));
    for (int field = 0; field < fields.size(); ++field)
        QCOMPARE(store.field(field, 1), QStringView(fields[field]));
    // Reading one field past the last gives an empty view.
    QVERIFY(store.field(int(fields.size()), 1).isEmpty());

    store.setField(1, 1, QStringLiteral("replaced"));
    // Field 9 lies past this row's fields, of which there are at most seven. Field 0 and the
    // neighbour must still read back the same afterwards.
    store.setField(9, 1, QStringLiteral("far"));
    QCOMPARE(store.field(0, 1), QStringView(fields[0]));
    QCOMPARE(store.field(1, 1), u"replaced");
    QCOMPARE(store.field(9, 1), u"far");
    QCOMPARE(store.field(0, 2), u"neighbour");
    // compact rearranges the text, and every field must read the same after it.
    store.compact();
    QCOMPARE(store.field(0, 1), QStringView(fields[0]));
    QCOMPARE(store.field(9, 1), u"far");
}

QTEST_GUILESS_MAIN(TestCellStore)
#include "test_cellstore.moc"
