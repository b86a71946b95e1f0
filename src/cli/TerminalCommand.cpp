/*
 * Implements the terminal command: it reads a list of test results, resolves them against the
 * index and reports the terminal haplogroup. RunTerminal checks the list, then loads the index.
 * WriteTerminal gets a ResultsReading, reports the lookups and prints a message for an ambiguous
 * or missing terminal. It then builds a TerminalReport that holds references to the results and to
 * the reading's resolved entries and verdict. The verdict holds positions into the results, which
 * the report turns into names, so both must outlive the report, as they do inside WriteTerminal.
 * Table gives labelled lines, Tsv and Csv a four-column table, Json a single object.
 */
#include "cli/TerminalCommand.h"

#include "cli/CommandIndex.h"
#include "cli/CommandOutput.h"
#include "cli/IndexFacts.h"
#include "cli/JsonText.h"
#include "cli/ListInput.h"
#include "cli/LookupMessages.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "cli/TableOutput.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/ResultsReading.h"

namespace {

// The person-facing summary shows this for an empty list and for a missing terminal.
const QString kNone = QStringLiteral("(none)");

// One line of the tab- or comma-separated report.
struct ReportLine
{
    // One of terminal, ambiguous, snp, path, conflict, unknown or unplaced.
    QString kind;
    QString name;
    // "+" or "-" for lines made from a test result; empty for terminal, ambiguous and snp lines.
    QString result;
    // For snp lines this is the verdict's terminal, so it is empty when the result is ambiguous.
    QString haplogroup;
};

QString signOf(const TestResult &result)
{
    return result.positive ? QStringLiteral("+") : QStringLiteral("-");
}

class TerminalReport
{
public:
    // Only the defining SNP names are copied, from the grid's Snp column at reading.definingRows.
    // The other members are references into the arguments, so the report must not outlive them.
    TerminalReport(const SnpGrid &indexGrid, const IndexFacts &facts, const std::vector<TestResult> &results,
                   const ResultsReading &reading)
        : m_facts(facts), m_results(results), m_resolved(reading.resolved), m_verdict(reading.verdict)
    {
        for (const int row : reading.definingRows)
            m_snps.append(indexGrid.Cells(SnpColumn::Snp, row));
    }

    void writeJson(QString &text) const
    {
        text.append(u'{');
        // The index facts come first, inside the same object; each later key is preceded by a
        // comma.
        AppendJsonIndex(text, m_facts);
        text.append(QLatin1String(",\n \"terminal\": "));
        // Written as null when there is no terminal.
        AppendJsonStringOrNull(text, m_verdict.terminal);
        text.append(QLatin1String(",\n \"ambiguous\": "));
        AppendJsonStringArray(text, m_verdict.ambiguous);
        text.append(QLatin1String(",\n \"snps\": "));
        AppendJsonStringArray(text, m_snps);
        text.append(QLatin1String(",\n \"path\": "));
        AppendJsonStringArray(text, namesAt(m_verdict.path));
        text.append(QLatin1String(",\n \"conflicts\": "));
        AppendJsonStringArray(text, namesAt(m_verdict.conflicts));
        text.append(QLatin1String(",\n \"unknown\": "));
        AppendJsonStringArray(text, namesAt(m_verdict.unknown));
        text.append(QLatin1String(",\n \"unplaced\": "));
        AppendJsonStringArray(text, namesAt(m_verdict.unplaced));
        text.append(QLatin1String("}\n"));
    }

    // Gives the lines in a fixed order: terminal, ambiguous branches, SNPs, then path, conflict,
    // unknown and unplaced results. A terminal with 2 defining SNPs and 3 path names gives 1 + 2 +
    // 3 = 6 lines.
    std::vector<ReportLine> lines() const
    {
        std::vector<ReportLine> lines;
        // A null terminal means none; the test is isNull, not isEmpty.
        if (!m_verdict.terminal.isNull())
            lines.push_back({QStringLiteral("terminal"), m_verdict.terminal, QString(), m_verdict.terminal});
        for (const QString &haplogroup : m_verdict.ambiguous)
            lines.push_back({QStringLiteral("ambiguous"), haplogroup, QString(), haplogroup});
        for (const QString &snp : m_snps)
            lines.push_back({QStringLiteral("snp"), snp, QString(), m_verdict.terminal});
        appendResultLines(lines, QStringLiteral("path"), m_verdict.path);
        appendResultLines(lines, QStringLiteral("conflict"), m_verdict.conflicts);
        appendResultLines(lines, QStringLiteral("unknown"), m_verdict.unknown);
        appendResultLines(lines, QStringLiteral("unplaced"), m_verdict.unplaced);
        return lines;
    }

    // For a person: one labelled line each.
    void writeSummary(QString &text) const
    {
        text.append(QStringLiteral("Terminal haplogroup  %1\n").arg(terminalText()));
        text.append(QStringLiteral("Defining SNPs        %1\n").arg(m_snps.isEmpty() ? kNone : m_snps.join(QLatin1String(", "))));
        text.append(QStringLiteral("Path                 %1\n").arg(describe(m_verdict.path, false)));
        text.append(QStringLiteral("Conflicts            %1\n").arg(describe(m_verdict.conflicts, true)));
        text.append(QStringLiteral("Not found            %1\n").arg(describe(m_verdict.unknown, false)));
        text.append(QStringLiteral("Unplaced             %1\n").arg(describe(m_verdict.unplaced, true)));
    }

private:
    QString terminalText() const
    {
        // Ambiguity takes precedence over the terminal: branches A and B give "ambiguous: A or B".
        if (!m_verdict.ambiguous.isEmpty())
            return QStringLiteral("ambiguous: %1").arg(m_verdict.ambiguous.join(QLatin1String(" or ")));
        return m_verdict.terminal.isNull() ? kNone : m_verdict.terminal;
    }

    QStringList namesAt(const std::vector<int> &positions) const
    {
        QStringList names;
        // Each position indexes m_results and must be below its size.
        for (const int i : positions)
            names.append(m_results[i].name);
        return names;
    }

    void appendResultLines(std::vector<ReportLine> &lines, const QString &kind, const std::vector<int> &positions) const
    {
        for (const int i : positions)
            lines.push_back({kind, m_results[i].name, signOf(m_results[i]), m_resolved[i].haplogroup});
    }

    // The names with their haplogroups, and with their signs where the sign is the point.
    QString describe(const std::vector<int> &positions, bool withSign) const
    {
        // Example with the sign: a positive M269 resolved to R1b gives "M269+ (R1b)"; an empty
        // haplogroup drops the parentheses.
        if (positions.empty())
            return kNone;
        QStringList parts;
        for (const int i : positions) {
            QString part = m_results[i].name;
            if (withSign)
                part += signOf(m_results[i]);
            if (!m_resolved[i].haplogroup.isEmpty())
                part += QStringLiteral(" (%1)").arg(m_resolved[i].haplogroup);
            parts.append(part);
        }
        return parts.join(QLatin1String(", "));
    }

    const IndexFacts &m_facts;
    const std::vector<TestResult> &m_results;
    const std::vector<ResolvedResult> &m_resolved;
    const TerminalVerdict &m_verdict;
    // Owned copies of the SNP names, unlike the reference members above.
    QStringList m_snps;
};

} // namespace

void RunTerminal(const CommandLine &line, CommandOutput &output)
{
    // Without an operand, a null path goes to ListComesFromTerminal and ReadListText.
    const QString listPath = line.operands.isEmpty() ? QString() : line.operands.front();
    if (ListComesFromTerminal(listPath))
        throw UsageError(QStringLiteral("no list given (as a file or on standard input)"));
    // The list is read and checked before the index is loaded, so a bad list fails without loading
    // the index.
    const ParsedTestResults parsed = ParseTestResults(ReadListText(listPath));
    if (!parsed.error.isEmpty())
        throw KelvError(QStringLiteral("cannot read the list: ") + parsed.error);
    if (parsed.results.empty())
        throw KelvError(QStringLiteral("the list holds no names"));
    CommandIndex index(line, true);
    WriteTerminal(index.Grid(), index.Facts(), parsed.results, output);
}

void WriteTerminal(const SnpGrid &indexGrid, const IndexFacts &facts, const std::vector<TestResult> &results,
                   CommandOutput &output)
{
    const ResultsReading reading = ReadResultsInIndex(indexGrid, facts.tree, results);
    QStringList names;
    for (const TestResult &result : results)
        names.append(result.name);
    // Lookups are reported before any message or output, for every name in list order.
    ReportLookups(names, reading.matches, indexGrid, output);
    const TerminalVerdict &verdict = reading.verdict;
    // An ambiguous verdict gives its own message and suppresses the no-terminal message.
    if (!verdict.ambiguous.isEmpty())
        PrintMessage(QStringLiteral("the results fit %1 alike").arg(verdict.ambiguous.join(QLatin1String(" and "))));
    else if (verdict.terminal.isNull())
        PrintMessage(QStringLiteral("no positive result was found in the index"));

    const TerminalReport report(indexGrid, facts, results, reading);
    Output &out = output.out;
    switch (output.format) {
    case OutputFormat::Table:
        report.writeSummary(out.text());
        break;
    case OutputFormat::Tsv:
    case OutputFormat::Csv: {
        const std::vector<ReportLine> lines = report.lines();
        TableSource table;
        table.titles = {QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("result"),
                        QStringLiteral("haplogroup")};
        table.rowCount = static_cast<qsizetype>(lines.size());
        // The returned views point into lines, which lives until WriteTable returns. Columns 0 to
        // 3 map to kind, name, result and haplogroup, matching the four titles.
        table.cell = [&lines](qsizetype row, int column) -> QStringView {
            const ReportLine &line = lines[row];
            const QString *cells[] = {&line.kind, &line.name, &line.result, &line.haplogroup};
            return *cells[column];
        };
        WriteTable(out, output.format, table);
        break;
    }
    case OutputFormat::Json:
        report.writeJson(out.text());
        break;
    }
    // Writes whatever is left, including all Table and Json text, for which no FlushIfFull was
    // called.
    out.Flush();
}
