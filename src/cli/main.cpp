// kelv-lookup: the SNP index from the command line, on the same core as the window.
#include "cli/KelvLookup.h"
#include "cli/Output.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // A reader that goes away (kelv-lookup ... | head -1) then shows as a failed write, which
    // ends the output quietly, instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Output out(STDOUT_FILENO);
    return RunKelvLookup(arguments, out, ::isatty(STDOUT_FILENO));
}
