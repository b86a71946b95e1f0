/*
 * Tests FormatNumberN, AppendNumberN, EntryCountText and RecordsText against the separator sets
 * english() and german(). Each data-driven check is split in two: the _data slot adds named rows
 * of inputs and expected text, and the slot with the same name fetches one row at a time and
 * compares. The expected strings fix the whole contract: right alignment to a minimum width,
 * grouping, rounding, and text for infinities and NaN.
 */
#include "support/NumberFormats.h"

#include "core/text/NumberFormat.h"
#include "core/text/StatusTexts.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void separatorsComeFromTheLocale()
    {
        // The other rows rely on these pairs; for example, the German row expects dots between
        // groups.
        QCOMPARE(english().decimalSeparator, QStringLiteral("."));
        QCOMPARE(english().groupSeparator, QStringLiteral(","));
        QCOMPARE(german().decimalSeparator, QStringLiteral(","));
        QCOMPARE(german().groupSeparator, QStringLiteral("."));
    }

    void formatNumberN_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isGerman");
        QTest::addColumn<QString>("expected");

        // The width is a minimum: shorter text is right-aligned with spaces, and longer text is
        // never cut, as the rows for 1,234,567 and -1,234,567 show.
        QTest::newRow("zero padded") << 0.0 << 6 << false << "     0";
        QTest::newRow("three digits") << 345.0 << 6 << false << "   345";
        QTest::newRow("exactly the width") << 12345.0 << 6 << false << "12,345";
        QTest::newRow("wider than width, not cut") << 1234567.0 << 6 << false << "1,234,567";
        QTest::newRow("group boundary") << 1000.0 << 4 << false << "1,000";
        QTest::newRow("below group boundary") << 999.0 << 4 << false << " 999";
        QTest::newRow("no width") << 7.0 << 0 << false << "7";
        QTest::newRow("position") << 2887824.0 << 10 << false << " 2,887,824";
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, not the even neighbour.
        QTest::newRow("half rounds up") << 2887824.5 << 10 << false << " 2,887,825";
        QTest::newRow("below half rounds down") << 2.4999 << 4 << false << "   2";
        // Adding 0.5 to this value in double arithmetic gives exactly 1.0, so rounding by
        // add-and-truncate would print 1 instead of 0.
        QTest::newRow("largest double below half") << 0.49999999999999994 << 1 << false << "0";
        QTest::newRow("half of an even number") << 2.5 << 1 << false << "3";
        QTest::newRow("negative half away from zero") << -2.5 << 4 << false << "  -3";
        QTest::newRow("negative grouped") << -1234.0 << 10 << false << "    -1,234";
        QTest::newRow("negative wider than width") << -1234567.0 << 4 << false << "-1,234,567";
        // -0.4 rounds to zero and must print without a minus sign.
        QTest::newRow("small negative is zero") << -0.4 << 3 << false << "  0";
        QTest::newRow("German separator") << 2887824.0 << 10 << true << " 2.887.824";
        QTest::newRow("2^53 exact") << 9007199254740992.0 << 0 << false << "9,007,199,254,740,992";
        // 10^23 has no exact double, yet the expected text is a 1 followed by 23 zeros, grouped.
        QTest::newRow("1e23 as typed") << 1e23 << 0 << false << "100,000,000,000,000,000,000,000";
        QTest::newRow("large negative") << -1e20 << 0 << false << "-100,000,000,000,000,000,000";
        // 1e308 has 309 digits: a leading group of three and then 102 groups of three.
        QTest::newRow("1e308") << 1e308 << 0 << false << QString("100" + QString(",000").repeated(102));
        // Infinities and NaN print as words and are padded like numbers: width 5 puts two spaces
        // before INF.
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 5 << false << "  INF";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 0 << false << "-INF";
        QTest::newRow("nan") << std::nan("") << 0 << false << "NAN";
    }

    void formatNumberN()
    {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(bool, isGerman);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumberN(value, width, isGerman ? german() : english()), expected);
    }

    void largestDoubleHasAllItsDigits()
    {
        const QString text = FormatNumberN(std::numeric_limits<double>::max(), 0, english());
        QVERIFY(text.startsWith(QLatin1String("179,769,313,486,231,57")));
        // The largest double has 309 integer digits, so grouping by three adds 102 separators.
        QCOMPARE(text.size(), 309 + 102);
        QCOMPARE(text.count(u','), 102);
    }

    void appendKeepsWhatIsThere()
    {
        QString text = QStringLiteral("x");
        // The number is appended after the existing text and padded to width 6 on its own: 1,500
        // gets one space.
        AppendNumberN(text, 1500, 6, english());
        QCOMPARE(text, QStringLiteral("x 1,500"));
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<QString>("entryCount");
        QTest::addColumn<QString>("records");

        // The count is right-aligned in a fixed field of eight characters after the colon. So 345
        // gets five spaces and 0 gets seven.
        QTest::newRow("five digits") << "SNP-Index.csv" << 12345 << "SNP-Index.csv:  12,345 entries"
                                     << "Records:  12,345";
        QTest::newRow("three digits") << "SNP-Index.csv" << 345 << "SNP-Index.csv:     345 entries"
                                      << "Records:     345";
        // Only the file name is kept; the folders before it are dropped.
        QTest::newRow("folder removed") << "/home/ann/Downloads/tree.csv" << 83402
                                        << "tree.csv:  83,402 entries" << "Records:  83,402";
        QTest::newRow("empty index") << "SNP-Index.csv" << 0 << "SNP-Index.csv:       0 entries"
                                     << "Records:       0";
        // A count wider than the field pushes the text out and is not cut.
        QTest::newRow("not cut") << "big.csv" << 1234567 << "big.csv:  1,234,567 entries"
                                 << "Records:  1,234,567";
    }

    void statusTexts()
    {
        QFETCH(QString, fileName);
        QFETCH(int, dataRows);
        QFETCH(QString, entryCount);
        QFETCH(QString, records);
        QCOMPARE(EntryCountText(fileName, dataRows, english()), entryCount);
        QCOMPARE(RecordsText(dataRows, english()), records);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "test_numberformat.moc"
