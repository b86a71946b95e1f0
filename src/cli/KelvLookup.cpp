/*
 * The program's entry: parses the arguments, picks the output format, dispatches to a command's
 * Run function, and maps each kind of failure to an exit status and a message on standard error.
 */
#include "cli/KelvLookup.h"

#include "cli/CommandOutput.h"
#include "cli/DiffCommand.h"
#include "cli/DownstreamCommand.h"
#include "cli/FindCommand.h"
#include "cli/HelpText.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "cli/TerminalCommand.h"
#include "cli/UpstreamCommand.h"

#include <new>

namespace {

constexpr int kUsageStatus = 2;

void runCommand(const CommandLine &line, CommandOutput &output)
{
    // Any command other than the first four goes to RunDiff, so this relies on ParseCommandLine
    // accepting only the five known commands.
    if (line.command == u"downstream")
        RunDownstream(line, output);
    else if (line.command == u"upstream")
        RunUpstream(line, output);
    else if (line.command == u"terminal")
        RunTerminal(line, output);
    else if (line.command == u"find")
        RunFind(line, output);
    else
        RunDiff(line, output);
}

int usageError(const UsageError &error)
{
    PrintError(error.message());
    PrintMessage(QStringLiteral("Try \"kelv-lookup --help\"."));
    return kUsageStatus;
}

} // namespace

int RunKelvLookup(const QStringList &arguments, Output &out, bool outputIsTerminal)
{
    CommandLine line;
    try {
        line = ParseCommandLine(arguments);
    } catch (const UsageError &error) {
        return usageError(error);
    }
    // An explicit --format wins; otherwise the format is table on a terminal and tsv for pipes and
    // files.
    CommandOutput output{out, line.format.value_or(outputIsTerminal ? OutputFormat::Table : OutputFormat::Tsv)};
    try {
        if (line.help) {
            // The help text replaces anything already buffered in out.
            out.text() = HelpText(line.command);
            out.Flush();
            return 0;
        }
        runCommand(line, output);
        out.Flush();
        return output.status;
    } catch (const OutputClosed &) {
        return output.status;
    } catch (const UsageError &error) {
        return usageError(error);
    } catch (const KelvError &error) {
        // Load and read errors print their message and fall through to status 2, like
        // out-of-memory below.
        PrintError(error.message());
    } catch (const std::bad_alloc &) {
        PrintError(QStringLiteral("not enough memory"));
    }
    return kUsageStatus;
}
