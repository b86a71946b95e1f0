/*
 * Reports on standard error, for each name, a miss or a match found through an other name.
 * matches[i] must belong to names[i] and hold at least as many entries.
 */
#include "cli/LookupMessages.h"

#include "cli/CommandOutput.h"
#include "cli/Messages.h"
#include "core/index/SnpGrid.h"

void ReportLookups(const QStringList &names, const std::vector<SnpMatch> &matches, const SnpGrid &indexGrid,
                   CommandOutput &output)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        const SnpMatch &match = matches[i];
        // A row of 0 is taken as no match.
        if (match.row == 0) {
            PrintMessage(ShownName(names[i]) + QStringLiteral(": not found"));
            output.status = 1;
        } else if (match.byOtherName) {
            PrintMessage(ShownName(names[i]) + QStringLiteral(": other name of ")
                         + ShownName(indexGrid.CellView(SnpColumn::Snp, match.row)));
        }
    }
}
