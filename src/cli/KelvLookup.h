#pragma once

#include <QStringList>

class Output;

// The whole program: reads the arguments after its name, runs the command, writes to `out`
// and its messages to standard error, and returns the exit status: 0 when every name was
// found, 1 when some name was not found, 2 for a usage error or an index that cannot be
// loaded. outputIsTerminal says whether the output goes to a terminal, which makes table
// the default format; otherwise it is tsv.
int RunKelvLookup(const QStringList &arguments, Output &out, bool outputIsTerminal);
