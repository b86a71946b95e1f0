#pragma once

#include "core/KelvError.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class OutputFormat { Table, Tsv, Csv, Json };

// A command line that asks for something the program does not do; the program then shows
// how it is used and ends with status 2.
class UsageError : public KelvError
{
public:
    using KelvError::KelvError;
};

struct CommandLine
{
    // One of downstream, upstream, terminal, find and diff; empty when none was given.
    QString command;
    // The command's operands: names, a file, a text, two index files.
    QStringList operands;
    // The --index option; null when not given.
    QString indexPath;
    std::optional<OutputFormat> format;
    bool tree = false;
    // --by-name: the tree read from the haplogroup names alone, without the trunk.
    bool byName = false;
    // --verbose: tell on standard error which index was read.
    bool verbose = false;
    bool help = false;
};

// Reads the arguments after the program's name. Options may stand before or after the
// command; "--" makes every later argument an operand. Throws UsageError for an unknown
// command or option, a missing option value, an option the command does not take (--by-name
// goes with upstream, terminal and downstream --tree), and a wrong number of operands
// (unless --help was given).
CommandLine ParseCommandLine(const QStringList &arguments);
