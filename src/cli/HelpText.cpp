/*
 * Holds the help of the program and of each command as raw string literals and picks one by
 * command name. RunKelvLookup prints the chosen text instead of running a command when --help was
 * given. The texts state what the commands promise (formats, exit statuses, list caps, how names
 * are looked up), so a change in a command's behaviour needs the matching text changed here too.
 */
#include "cli/HelpText.h"

namespace {

// A raw string literal keeps its lines exactly as typed, so the indentation and the final newline
// here are what gets printed. The exit statuses listed match kUsageStatus and output.status as
// RunKelvLookup returns them.
const char kProgramHelp[] = R"(Usage: kelv-lookup [OPTIONS] COMMAND [OPERANDS]

Looks SNPs up in the ISOGG Y-tree SNP index the way the KELV window does, for lists
of names and for scripts.

Commands:
  downstream [--tree] [NAME...]  the downstream list of each SNP (names on standard
                                 input, one a line, when none are given)
  upstream NAME                  the haplogroups and SNPs on the path from the root
                                 to the SNP
  terminal [FILE]                the terminal haplogroup of a list of test results
  find TEXT                      every row with a cell that contains TEXT
  diff OLD NEW                   the SNPs added, removed and moved between two indexes

Options:
  --index FILE     the index file to read; by default the one the window loads: the
                   folder and file name of the settings file
                   (~/.config/Dunmarrow/KELV/kelv.ini), else ~/Downloads/SNP-Index.csv
  --format FORMAT  table, tsv, csv or json; table on a terminal, tsv otherwise
  --by-name        upstream, terminal, downstream --tree: read the tree from the
                   haplogroup names alone, without the trunk
  -v, --verbose    tell on standard error which index was read (file name and
                   date) and which trunk the tree stands on
  -h, --help       this help; after a command, the command's help

The tree: the haplogroups of the index under one root, with the trunk of ISOGG's
tree above and between the lettered haplogroups (R under P1, P under K2b, BT under
A1b). The trunk is read from the file beside the index named after it with
".trunk.tsv" (SNP-Index.trunk.tsv for SNP-Index.csv), else the bundled one of 2015.
Below the trunk a haplogroup's parent is the nearest level of its name that the tree
holds. Annotated haplogroups belong to the one they annotate: R1b (Investigation),
R1b~ and R1b* to R1b.

Exit status: 0 when every name was found, 1 when some name was not found, 2 for a
usage error or an index that cannot be loaded.

Example:
  kelv-lookup --index data/SNP-Index.csv downstream --tree M269

Run "kelv-lookup COMMAND --help" for the help of a command.
)";

// AppendJsonListHead writes the JSON keys listed here, and it writes them after the key index that
// AppendJsonIndex adds.
const char kDownstreamHelp[] = R"(Usage: kelv-lookup downstream [--tree] [NAME...]

For each NAME, the SNP's downstream list exactly as the window lists it: every SNP
whose haplogroup begins with the SNP's haplogroup, sorted by haplogroup, at most
249,999 (a list cut there is named on standard error). With no NAME, the names are
read from standard input, one a line (LF, CR or CR LF).

A name is looked up as the window does (blanks at both ends and the case of a to z
ignored); a name that no SNP has is looked up among the Other Names.

  --tree    instead, every SNP whose haplogroup lies at or below the SNP's in the
            tree (see kelv-lookup --help), sorted by haplogroup: J2a1 takes J2a1a
            but not J2a10, B takes B2 but not BT, P takes P1, Q and R; with
            --by-name, the window's list less the SNPs not at or below the SNP's
            haplogroup by name

tsv gives the window's clipboard text with LF line ends. With several names, tsv and
csv add a first column with the name, and json gives an array of objects. A json
list has the keys name, snp, haplogroup, truncated (true for a cut list) and rows.

Example:
  kelv-lookup downstream --tree --format json M269 L21
)";

// The JSON keys path and skippedLevels named here are part of the upstream output that scripts
// read, so renaming them needs this text changed as well.
const char kUpstreamHelp[] = R"(Usage: kelv-lookup upstream [--by-name] NAME

The path from the root to the SNP through the tree (see kelv-lookup --help): for
each haplogroup on it, root first, the SNPs that define it in index order (those
filed under it with an annotation such as (Private) left out). The table format
heads the list with the path and the levels of the names on it that no row holds
(R1b1a2a1a2c, when R1b1a2a1a2c1 hangs from R1b1a2a1a2); json has them as the keys
path and skippedLevels.

  --by-name  for each level of the haplogroup's name instead, root first: R, R1,
             R1b, R1b1, R1b1a and R1b1a2 for R1b1a2; levels without SNPs skipped

Example:
  kelv-lookup upstream L21
)";

const char kTerminalHelp[] = R"(Usage: kelv-lookup terminal [--by-name] [FILE]

Reads a list of test results from FILE, or from standard input: names separated by
commas, blanks or line ends, each followed by + (positive, the default) or -
(negative). Of the haplogroups of the positive SNPs, the terminal one stands best in
the tree (see kelv-lookup --help): the positive SNPs on its path to the root, the
trunk's included, less the positives off its path and not below it and the
negatives on it. Of haplogroups that stand alike on one branch the deepest wins;
alike on different branches, the result is ambiguous and names them all.
Reports the terminal haplogroup, the SNPs that define it, the positive names on its
path, the conflicts (positives off the path, negatives on it), the names that were
not found, and the names filed under an annotated haplogroup such as
R1b (Investigation), which have no place in the tree (unplaced).

  --by-name  read the tree from the names alone: the haplogroup of a positive SNP
             with the most positive SNPs at or above it by name (ties: the deeper
             one, then the first in code-unit order)

Example:
  echo "M269+ P312+ L21+ U106-" | kelv-lookup terminal
)";

// Matches WriteFind: rows come once each in index order, and the case is ignored by upper-casing
// the search text.
const char kFindHelp[] = R"(Usage: kelv-lookup find TEXT

Every row at which the window's Find and F3 stop: the rows with a cell, in any
column, that contains TEXT, case ignored; each row once, in index order.

Example:
  kelv-lookup find --format csv PF66
)";

// The tsv columns named here (change, snp, old haplogroup, new haplogroup) are the contract of the
// diff output.
const char kDiffHelp[] = R"(Usage: kelv-lookup diff OLD NEW

Compares two index files, both read as the window reads them. A SNP is the first row
of its name. Lists the SNPs added (only in NEW), removed (only in OLD) and moved (the
haplogroup changed, with the old and the new one), grouped in that order and sorted
by name; tsv has the columns change, snp, old haplogroup and new haplogroup.

Example:
  kelv-lookup diff SNP-Index-2014.csv SNP-Index-2015.csv
)";

} // namespace

// The comparisons are exact and case-sensitive, and any other string falls back to the program
// help, the empty one included. HelpText("Find") therefore returns the program text. A new command
// needs both a text and a branch here, or its --help shows the program help.
QString HelpText(const QString &command)
{
    // fromUtf8 builds a new QString from the literal on each call; nothing is cached.
    if (command == u"downstream")
        return QString::fromUtf8(kDownstreamHelp);
    if (command == u"upstream")
        return QString::fromUtf8(kUpstreamHelp);
    if (command == u"terminal")
        return QString::fromUtf8(kTerminalHelp);
    if (command == u"find")
        return QString::fromUtf8(kFindHelp);
    if (command == u"diff")
        return QString::fromUtf8(kDiffHelp);
    return QString::fromUtf8(kProgramHelp);
}
