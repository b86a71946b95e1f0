/*
 * Tests CompareAutomatic and AutomaticSortOrder against each other. The data-driven cases fix the
 * order of pairs, and each pair is checked in both directions. sortOrder checks whole lists
 * through sortedTexts(), which maps the positions AutomaticSortOrder returns back to texts. Seeded
 * random texts built from small alphabets check the sort against std::stable_sort using
 * CompareAutomatic. A column mixing numbers and other texts checks that the sort returns each
 * position exactly once.
 */
#include "core/text/AutomaticCompare.h"
#include "core/text/AutomaticSort.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QStringList sortedTexts(const QStringList &texts)
{
    // The views point into texts, which outlives them within this function.
    const std::vector<QStringView> views(texts.begin(), texts.end());
    QStringList sorted;
    // AutomaticSortOrder returns positions into its input, and each position is turned back into
    // its text.
    for (quint32 position : AutomaticSortOrder(views))
        sorted << texts[static_cast<qsizetype>(position)];
    return sorted;
}

} // namespace

class TestAutomaticCompare : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void sortOrder_data();
    void sortOrder();
    void sortOrderMatchesCompareOnManyTexts_data();
    void sortOrderMatchesCompareOnManyTexts();
    void mixedNumbersAndTextsSortWithoutFault();
};

void TestAutomaticCompare::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    // The haplogroup example, pair by pair.
    const QStringList ascending = {"R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a10", "R1b1a1a", "R1b1a2", "R1b1b"};
    // Adds one row for each pair of neighbours, so these 8 names give 7 rows.
    for (int i = 1; i < ascending.size(); ++i)
        QTest::addRow("%s < %s", qPrintable(ascending[i - 1]), qPrintable(ascending[i]))
            << ascending[i - 1] << ascending[i] << -1;
    // The tilde's code unit is above every letter's, so "R1b1a1~" follows "R1b1a1a".
    QTest::newRow("tilde after a") << "R1b1a1a" << "R1b1a1~" << -1;
    QTest::newRow("equal") << "R1b1a" << "R1b1a" << 0;
    QTest::newRow("empty first") << "" << "A" << -1;
    QTest::newRow("both empty") << "" << "" << 0;
    QTest::newRow("upper before lower") << "R1b" << "r1a" << -1;
    QTest::newRow("Z before a") << "Z" << "a" << -1;
    QTest::newRow("no case folding") << "ab" << "AB" << 1;
    QTest::newRow("digit before letter") << "R1" << "RA" << -1;
    // The code unit U+00C9 is above every ASCII unit, so it follows "Z".
    QTest::newRow("E acute after Z") << "\u00C9" << "Z" << 1;
    // U+1F600 is stored as a surrogate pair starting at 0xD83D, which is below 0xFFFD, so it comes
    // first by UTF-16 units although its code point is larger.
    QTest::newRow("code units, not code points") << "\U0001F600" << "\uFFFD" << -1;

    QTest::newRow("numbers by value") << "9" << "10" << -1;
    QTest::newRow("negative number") << "-5" << "3" << -1;
    QTest::newRow("decimal number") << "2.5" << "10" << -1;
    // Equal values compare equal even when their texts differ.
    QTest::newRow("same value, other text") << "10" << "10.0" << 0;
    QTest::newRow("plus sign") << "+7" << "7" << 0;
    QTest::newRow("leading point") << ".5" << "0.4" << 1;
    // Once one side is not a number, both compare as text, and "9" follows "10a" because '9' is
    // above '1'.
    QTest::newRow("number against text compares as text") << "9" << "10a" << 1;
    // Compared as text, "1e3" starts with '1', which is below '2'.
    QTest::newRow("exponent is text") << "1e3" << "2" << -1;
    QTest::newRow("thousands separator is text") << "1,000" << "999" << -1;
    // The '-' unit (0x2D) is above '+' (0x2B).
    QTest::newRow("sign alone is text") << "-" << "+" << 1;
}

void TestAutomaticCompare::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    QCOMPARE(CompareAutomatic(a, b), order);
    // Swapping the arguments must negate the result.
    QCOMPARE(CompareAutomatic(b, a), -order);
}

void TestAutomaticCompare::sortOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ascending");

    QTest::newRow("haplogroups")
        << QStringList{"R1b1a1a", "R1b1b", "R1b1a10", "R1b", "R1b1a1~", "R1b1a2", "R1b1a1", "R1b1", "R1b1a"}
        << QStringList{"R1b", "R1b1", "R1b1a", "R1b1a1", "R1b1a10", "R1b1a1a", "R1b1a1~", "R1b1a2", "R1b1b"};
    QTest::newRow("numbers by value, empty first")
        << QStringList{"10", "9", "", "-1", "2.5"} << QStringList{"", "-1", "2.5", "9", "10"};
    QTest::newRow("numbers before a text beginning with a letter")
        << QStringList{"abc", "10", "9", "-1", ""} << QStringList{"", "-1", "9", "10", "abc"};
    // Zero units are kept inside the texts: the end of a text sorts before a zero unit, giving
    // "A", then "A\0", then "A\0B".
    QTest::newRow("zero code unit and end of text")
        << QStringList{QStringView(u"A\0B", 3).toString(), QStringLiteral("A"), QStringView(u"A\0", 2).toString()}
        << QStringList{QStringLiteral("A"), QStringView(u"A\0", 2).toString(), QStringView(u"A\0B", 3).toString()};
    QTest::newRow("one text") << QStringList{"R1b"} << QStringList{"R1b"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestAutomaticCompare::sortOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);

    QCOMPARE(sortedTexts(texts), ascending);
}

// Enough texts without numbers, sharing long beginnings, to take every path of the text
// sort; compared with a plain comparison sort.
void TestAutomaticCompare::sortOrderMatchesCompareOnManyTexts_data()
{
    QTest::addColumn<QStringList>("alphabet");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("haplogroup letters") << QStringList{"R1b", "1", "2", "a", "b", "~"} << 5000 << 14;
    QTest::newRow("non-ASCII and zero units")
        << QStringList{"\u00E9", "\u00C9", QString(QChar(0)), "\U0001F600", "\uFFFD", "A"} << 3000 << 9;
    QTest::newRow("long shared beginning") << QStringList{QString(40, u'x'), "y"} << 2000 << 6;
    QTest::newRow("small group") << QStringList{"a", "b"} << 100 << 5;
}

void TestAutomaticCompare::sortOrderMatchesCompareOnManyTexts()
{
    QFETCH(QStringList, alphabet);
    QFETCH(int, count);
    QFETCH(int, maxLength);

    // A fixed seed builds the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(1535);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        // Lengths run from 0 to maxLength, so empty texts are included.
        const int length = random.bounded(maxLength + 1);
        for (int j = 0; j < length; ++j)
            text += alphabet[random.bounded(alphabet.size())];
        // Numbers take the comparison sort; these texts are for the other path.
        if (AutomaticNumber(text))
            text.prepend(u'R');
        texts << text;
    }
    QStringList expected = texts;
    // The reference order is a stable comparison sort using CompareAutomatic.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return CompareAutomatic(a, b) < 0; });

    QCOMPARE(sortedTexts(texts), expected);
}

// Numbers compare by value and other texts as text, so a column that mixes them has no
// consistent order ("10" < "5a" < "9" < "10"). The sort must still return every row once.
void TestAutomaticCompare::mixedNumbersAndTextsSortWithoutFault()
{
    QRandomGenerator random(269);
    const QStringList kinds = {"10", "5a", "9", "1", "x", "", "100", "9b"};
    std::vector<QString> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back(kinds[random.bounded(kinds.size())]);
    const std::vector<QStringView> views(texts.begin(), texts.end());

    // No consistent order exists here, so only the shape of the result is checked, not the order.
    std::vector<quint32> order = AutomaticSortOrder(views);

    QCOMPARE(order.size(), texts.size());
    // Once sorted, the positions must run 0, 1, 2 and so on, which holds only if each position
    // appears exactly once.
    std::sort(order.begin(), order.end());
    for (quint32 i = 0; i < order.size(); ++i)
        QCOMPARE(order[i], i);
}

QTEST_GUILESS_MAIN(TestAutomaticCompare)
#include "test_automaticcompare.moc"
