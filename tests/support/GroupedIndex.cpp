/*
 * Builds the index text group by group. For example, {"R1b", 2} adds
 * "R1b-1,R1b,,rs1001,2800001,A->G" and "R1b-2,R1b,,rs1002,2800002,A->G". The numbering restarts
 * with each group, so different groups repeat the same rs and position numbers.
 */
#include "support/GroupedIndex.h"

QByteArray IndexOfGroups(const std::vector<std::pair<QString, int>> &groups)
{
    QByteArray text = "\"NOTE: generated for the output tests\",,,,,\n"
                      "Name,Subgroup Name,Alternate Names,rs numbers,Build 37 Number,Mutation Info\n";
    for (const auto &[haplogroup, count] : groups) {
        for (int i = 1; i <= count; ++i) {
            text += QStringLiteral("%1-%2,%1,,rs%3,%4,A->G\n")
                        .arg(haplogroup)
                        .arg(i)
                        .arg(1000 + i)
                        .arg(2800000 + i)
                        .toUtf8();
        }
    }
    return text;
}
