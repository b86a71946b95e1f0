/*
 * Tests two steps of reading a results list: ParseTestResults, which turns free text of SNP names
 * and signs into named results or an error, and FindTerminal, which picks a terminal haplogroup
 * from results already resolved to an index row and a haplogroup. The helper resolve builds those
 * resolved results from compact strings, so each case skips the index. FindTerminal reports path,
 * conflicts and unknown as positions into its input list, and each case compares them as such.
 * describe writes parsed results back as one line of text, so a case states its expected parse as
 * a single string.
 */
#include "core/lookup/TerminalHaplogroup.h"
#include "core/lookup/TestResults.h"

#include <QtTest>

namespace {

using Positions = QList<int>;

// "haplogroup|sign|row": a result whose SNP lies in that row (0: not found).
std::vector<ResolvedResult> resolve(const QStringList &entries)
{
    // The braces fill ResolvedResult's fields in declared order. Any sign but "+" reads as
    // negative: "R1b|-|4" gives a negative result for R1b in row 4, and "|+|0" a positive with an
    // empty haplogroup in row 0.
    std::vector<ResolvedResult> results;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u'|');
        results.push_back({parts[1] == u"+", parts[2].toInt(), parts[0]});
    }
    return results;
}

Positions positions(const std::vector<int> &list)
{
    // QCOMPARE needs both sides of one type, so the verdict's std::vector of positions is copied
    // into a QList.
    return Positions(list.begin(), list.end());
}

QString describe(const std::vector<TestResult> &results)
{
    QStringList parts;
    // Each result is written as its name and then + or -, joined by single blanks; an empty list
    // gives an empty string.
    for (const TestResult &result : results)
        parts << result.name + (result.positive ? u'+' : u'-');
    return parts.join(u' ');
}

} // namespace

class TestTerminalHaplogroup : public QObject
{
    Q_OBJECT

private slots:
    void parsesLists_data();
    void parsesLists();
    void findsTerminal_data();
    void findsTerminal();
};

void TestTerminalHaplogroup::parsesLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("results");
    QTest::addColumn<bool>("readable");

    QTest::newRow("commas, blanks and line ends, signs and none")
        << "M269+ P312+,L21\r\nU106-\n\tZ2" << "M269+ P312+ L21+ U106- Z2+" << true;
    QTest::newRow("a lone sign belongs to the name before it") << "M269 - L21 +" << "M269- L21+" << true;
    // The expected "M269+-" is the name "M269+" with a negative sign, so the earlier sign stays in
    // the name.
    QTest::newRow("only the last sign is the result") << "M269+-" << "M269+-" << true;
    QTest::newRow("separators only") << " , \r\n\t," << "" << true;
    QTest::newRow("a sign before any name") << "- M269" << "" << false;
    QTest::newRow("a second sign") << "M269- -" << "" << false;
}

void TestTerminalHaplogroup::parsesLists()
{
    QFETCH(QString, text);
    QFETCH(QString, results);
    QFETCH(bool, readable);

    const ParsedTestResults parsed = ParseTestResults(text);

    // An unreadable list must carry an error, and then its results are not checked.
    QCOMPARE(parsed.error.isEmpty(), readable);
    if (readable)
        QCOMPARE(describe(parsed.results), results);
}

void TestTerminalHaplogroup::findsTerminal_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<Positions>("path");
    QTest::addColumn<Positions>("conflicts");
    QTest::addColumn<Positions>("unknown");

    // The path lists input positions from the shallowest haplogroup down to the terminal, so R1b
    // at position 3 comes first.
    QTest::newRow("a clean path, listed out of order")
        << QStringList{"R1b1a2|+|1", "R1b1a2a1a2|+|2", "R1b1a2a1a2c|+|3", "R1b|+|4"} << "R1b1a2a1a2c"
        << Positions{3, 0, 1, 2} << Positions{} << Positions{};
    QTest::newRow("a positive off the path")
        << QStringList{"R1b1a2|+|1", "R1b1a2a1a1|+|2", "R1b1a2a1a2|+|3", "R1b1a2a1a2c|+|4"} << "R1b1a2a1a2c"
        << Positions{0, 2, 3} << Positions{1} << Positions{};
    // Position 2 (R1b1a2a1a2, above the terminal) and position 5 (the terminal itself) are
    // conflicts. R1b1a2a1a1 on another branch and R1b1a2a1a2c1 below the terminal are not.
    QTest::newRow("negatives: at or above the terminal a conflict, elsewhere not")
        << QStringList{"R1b1a2|+|1", "R1b1a2a1a2c|+|2", "R1b1a2a1a2|-|3", "R1b1a2a1a1|-|4", "R1b1a2a1a2c1|-|5",
                       "R1b1a2a1a2c|-|6"}
        << "R1b1a2a1a2c" << Positions{0, 1} << Positions{2, 5} << Positions{};
    QTest::newRow("a tie goes to the deeper haplogroup")
        << QStringList{"J2a1|+|1", "R1b1a2|+|2"} << "R1b1a2" << Positions{1} << Positions{0} << Positions{};
    // J2a2, J2a1 and J2b1 tie, and J2a1 wins because it sorts first.
    QTest::newRow("then to the first in code-unit order")
        << QStringList{"J2a2|+|1", "J2a1|+|2", "J2b1|+|3"} << "J2a1" << Positions{1} << Positions{0, 2} << Positions{};
    // "BT" begins with "B" but is not taken as lying on B's path, so BT is a conflict.
    QTest::newRow("BT is not below B")
        << QStringList{"BT|+|1", "B|+|2"} << "B" << Positions{1} << Positions{0} << Positions{};
    // Both entries of the duplicated row 5 are reported as conflicts.
    QTest::newRow("a SNP listed twice counts once")
        << QStringList{"R1b1a2a1a1|+|5", "R1b1a2a1a1|+|5", "R1b1a2a1a2c|+|6"} << "R1b1a2a1a2c" << Positions{2}
        << Positions{0, 1} << Positions{};
    // Results in row 0 go to unknown whatever their sign.
    QTest::newRow("names not found take no part")
        << QStringList{"|+|0", "R1b1a2|+|1", "|-|0"} << "R1b1a2" << Positions{1} << Positions{} << Positions{0, 2};
    QTest::newRow("nothing found") << QStringList{"|+|0"} << QString() << Positions{} << Positions{} << Positions{0};
    QTest::newRow("negatives only") << QStringList{"R1b|-|1"} << QString() << Positions{} << Positions{} << Positions{};
}

void TestTerminalHaplogroup::findsTerminal()
{
    QFETCH(QStringList, results);
    QFETCH(QString, terminal);
    QFETCH(Positions, path);
    QFETCH(Positions, conflicts);
    QFETCH(Positions, unknown);

    const TerminalVerdict verdict = FindTerminal(resolve(results));

    QCOMPARE(verdict.terminal, terminal);
    // QCOMPARE treats a null and an empty QString as equal, so this check keeps "no terminal"
    // (null) apart from an empty name.
    QCOMPARE(verdict.terminal.isNull(), terminal.isNull());
    QCOMPARE(positions(verdict.path), path);
    QCOMPARE(positions(verdict.conflicts), conflicts);
    QCOMPARE(positions(verdict.unknown), unknown);
}

QTEST_GUILESS_MAIN(TestTerminalHaplogroup)
#include "test_terminalhaplogroup.moc"
