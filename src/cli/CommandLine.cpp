/*
 * Turns the arguments after the program's name into a CommandLine in two stages: one loop sorts
 * each argument into the command, an operand or an option, and then the command is looked up in
 * kCommands and its options and operand count are checked against it. kCommands gives each command
 * its least and greatest number of operands. Every refusal throws UsageError, and any text taken
 * from the user is passed through ShownName first.
 */
#include "cli/CommandLine.h"

#include "cli/Messages.h"

namespace {

struct CommandShape
{
    const char16_t *name;
    int minOperands;
    int maxOperands;
};

// A maxOperands of kAny means no upper limit, so checkOperands skips the upper test; downstream
// takes any number of names.
constexpr int kAny = -1;

constexpr CommandShape kCommands[] = {
    {u"downstream", 0, kAny},
    {u"upstream", 1, 1},
    {u"terminal", 0, 1},
    {u"find", 1, 1},
    {u"diff", 2, 2},
};

const CommandShape *shapeOf(const QString &command)
{
    for (const CommandShape &shape : kCommands) {
        if (command == QStringView(shape.name))
            return &shape;
    }
    return nullptr;
}

OutputFormat parseFormat(const QString &text)
{
    if (text == u"table")
        return OutputFormat::Table;
    if (text == u"tsv")
        return OutputFormat::Tsv;
    if (text == u"csv")
        return OutputFormat::Csv;
    if (text == u"json")
        return OutputFormat::Json;
    // The match is exact, so "TSV" or "Json" is refused as well.
    throw UsageError(QStringLiteral("unknown format \"%1\" (table, tsv, csv or json)").arg(ShownName(text)));
}

// The value of an option given as "--name value" or "--name=value".
QString optionValue(const QStringList &arguments, int &i, QStringView name)
{
    // "--format=csv" yields "csv" from this argument; "--format csv" yields the next argument and
    // moves i past it, so the main loop does not read the value again as a command or operand.
    const QString &argument = arguments[i];
    if (argument.size() > name.size() && argument[name.size()] == u'=')
        return argument.mid(name.size() + 1);
    if (i + 1 >= arguments.size())
        throw UsageError(QStringLiteral("%1 needs a value").arg(name));
    return arguments[++i];
}

bool isOption(const QString &argument, QStringView name)
{
    // Accepts only the bare name or the name followed by '=', so "--indexes" is not taken as
    // --index and ends as an unknown option.
    return argument == name || (argument.startsWith(name) && argument[name.size()] == u'=');
}

void checkOperands(const CommandLine &line, const CommandShape &shape)
{
    const int count = static_cast<int>(line.operands.size());
    // The message is chosen from minOperands alone, and minimums of 1 and 2 are the only ones that
    // can fail here: find with none gives "find needs an operand", diff with one gives "diff needs
    // two operands".
    if (count < shape.minOperands)
        throw UsageError(QStringLiteral("%1 needs %2").arg(line.command, shape.minOperands == 1
                                                                            ? QStringLiteral("an operand")
                                                                            : QStringLiteral("two operands")));
    if (shape.maxOperands != kAny && count > shape.maxOperands)
        throw UsageError(QStringLiteral("too many operands for %1").arg(line.command));
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" has size 1, so it counts as a name, not an option. The first such argument
        // becomes the command and each later one an operand.
        const bool looksLikeOption = !optionsEnded && argument.size() > 1 && argument.startsWith(u'-');
        if (!looksLikeOption) {
            if (line.command.isEmpty())
                line.command = argument;
            else
                line.operands.append(argument);
        } else if (argument == u"--") {
            // The "--" itself is dropped; after it, even "--help" becomes an operand.
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            line.help = true;
        } else if (argument == u"--tree") {
            line.tree = true;
        } else if (argument == u"--by-name") {
            line.byName = true;
        } else if (argument == u"--verbose" || argument == u"-v") {
            line.verbose = true;
        } else if (isOption(argument, u"--index")) {
            line.indexPath = optionValue(arguments, i, u"--index");
            // "--index=" gives an empty value, which is refused; this keeps an empty path apart
            // from the null path of an option not given.
            if (line.indexPath.isEmpty())
                throw UsageError(QStringLiteral("--index needs a file name"));
        } else if (isOption(argument, u"--format")) {
            line.format = parseFormat(optionValue(arguments, i, u"--format"));
        } else {
            throw UsageError(QStringLiteral("unknown option \"%1\"").arg(ShownName(argument)));
        }
    }
    if (line.command.isEmpty()) {
        // --help with no command returns at once, skipping every check below.
        if (line.help)
            return line;
        throw UsageError(QStringLiteral("no command given"));
    }
    const CommandShape *shape = shapeOf(line.command);
    if (!shape)
        throw UsageError(QStringLiteral("unknown command \"%1\"").arg(ShownName(line.command)));
    // With a known command, --help skips the option and operand checks, so "diff --help" needs no
    // files.
    if (line.help)
        return line;
    if (line.tree && line.command != u"downstream")
        throw UsageError(QStringLiteral("--tree is an option of downstream only"));
    if (line.byName && line.command != u"upstream" && line.command != u"terminal"
        && !(line.command == u"downstream" && line.tree))
        throw UsageError(QStringLiteral("--by-name is an option of upstream, terminal and downstream --tree only"));
    // isNull rather than isEmpty: any --index given at all is refused for diff.
    if (!line.indexPath.isNull() && line.command == u"diff")
        throw UsageError(QStringLiteral("diff reads the two index files it is given, not --index"));
    if (line.verbose && line.command == u"diff")
        throw UsageError(QStringLiteral("--verbose is not an option of diff"));
    // The operand count is checked last, after every option check has passed.
    checkOperands(line, *shape);
    return line;
}
