#include "cli/HelpText.h"

namespace {

const char kProgramHelp[] = R"(Usage: kelv-lookup [OPTIONS] COMMAND [OPERANDS]

Looks SNPs up in the ISOGG Y-tree SNP index the way the KELV window does, for lists
of names and for scripts.

Commands:
  downstream [--tree] [NAME...]  the downstream list of each SNP (names on standard
                                 input, one a line, when none are given)
  upstream NAME                  the SNPs on the path from the root to the SNP
  terminal [FILE]                the terminal haplogroup of a list of test results
  find TEXT                      every row with a cell that contains TEXT
  diff OLD NEW                   the SNPs added, removed and moved between two indexes

Options:
  --index FILE     the index file to read; by default the one the window loads: the
                   folder and file name of the settings file
                   (~/.config/Dunmarrow/KELV/kelv.ini), else ~/Downloads/SNP-Index.csv
  --format FORMAT  table, tsv, csv or json; table on a terminal, tsv otherwise
  -h, --help       this help; after a command, the command's help

Exit status: 0 when every name was found, 1 when some name was not found, 2 for a
usage error or an index that cannot be loaded.

Example:
  kelv-lookup --index data/SNP-Index.csv downstream --tree M269

Run "kelv-lookup COMMAND --help" for the help of a command.
)";

const char kDownstreamHelp[] = R"(Usage: kelv-lookup downstream [--tree] [NAME...]

For each NAME, the SNP's downstream list exactly as the window lists it: every SNP
whose haplogroup begins with the SNP's haplogroup, sorted by haplogroup, at most
249,999 (a list cut there is named on standard error). With no NAME, the names are
read from standard input, one a line (LF, CR or CR LF).

A name is looked up as the window does (blanks at both ends and the case of a to z
ignored); a name that no SNP has is looked up among the Other Names.

  --tree    keep only the SNPs whose haplogroup lies at or below the SNP's in the
            tree: J2a1 then takes J2a1a but not J2a10, B takes B2 but not BT

tsv gives the window's clipboard text with LF line ends. With several names, tsv and
csv add a first column with the name, and json gives an array of objects. A json
list has the keys name, snp, haplogroup, truncated (true for a cut list) and rows.

Example:
  kelv-lookup downstream --tree --format json M269 L21
)";

const char kUpstreamHelp[] = R"(Usage: kelv-lookup upstream NAME

The path from the root to the SNP: for each level of its haplogroup's name, root
first, the SNPs of that haplogroup in index order. The levels of R1b1a2 are R, R1,
R1b, R1b1, R1b1a and R1b1a2; levels without SNPs are skipped.

Example:
  kelv-lookup upstream L21
)";

const char kTerminalHelp[] = R"(Usage: kelv-lookup terminal [FILE]

Reads a list of test results from FILE, or from standard input: names separated by
commas, blanks or line ends, each followed by + (positive, the default) or -
(negative). Reports the terminal haplogroup, the haplogroup of a positive SNP with
the most positive SNPs at or above it (ties: the deeper one, then the first in
code-unit order), the SNPs that define it, the positive names on its path, the
conflicts (positives off the path, negatives at or above it) and the names that
were not found.

Example:
  echo "M269+ P312+ L21+ U106-" | kelv-lookup terminal
)";

const char kFindHelp[] = R"(Usage: kelv-lookup find TEXT

Every row at which the window's Find and F3 stop: the rows with a cell, in any
column, that contains TEXT, case ignored; each row once, in index order.

Example:
  kelv-lookup find --format csv PF66
)";

const char kDiffHelp[] = R"(Usage: kelv-lookup diff OLD NEW

Compares two index files, both read as the window reads them. A SNP is the first row
of its name. Lists the SNPs added (only in NEW), removed (only in OLD) and moved (the
haplogroup changed, with the old and the new one), grouped in that order and sorted
by name; tsv has the columns change, snp, old haplogroup and new haplogroup.

Example:
  kelv-lookup diff SNP-Index-2014.csv SNP-Index-2015.csv
)";

} // namespace

QString HelpText(const QString &command)
{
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
