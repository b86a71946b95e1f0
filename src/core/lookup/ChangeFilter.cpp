/*
 * Keeps the changes whose old or new haplogroup lies at or below a given one, asking the rule once
 * per distinct haplogroup and then reading each change's answer by its position in
 * ChangeHaplogroups.
 */
#include "core/lookup/ChangeFilter.h"

HaplogroupsAtOrBelow EachAtOrBelow(HaplogroupAtOrBelow atOrBelow)
{
    return [atOrBelow = std::move(atOrBelow)](const std::vector<QStringView> &haplogroups, QStringView upper) {
        std::vector<char> under(haplogroups.size());
        for (std::size_t i = 0; i < haplogroups.size(); ++i)
            under[i] = atOrBelow(haplogroups[i], upper);
        return under;
    };
}

std::vector<int> ChangesUnderHaplogroup(const ChangeHaplogroups &haplogroups, const std::vector<int> &rows,
                                        QStringView haplogroup, const HaplogroupsAtOrBelow &atOrBelow)
{
    const QStringView upper = haplogroup.trimmed();
    if (upper.isEmpty())
        return rows;
    // One answer per entry of Texts(), found by the positions OldOf and NewOf give; kNone, an
    // empty haplogroup, never counts as under anything.
    const std::vector<char> under = atOrBelow(haplogroups.Texts(), upper);
    const auto isUnder = [&under](int position) {
        return position != ChangeHaplogroups::kNone && under[std::size_t(position)];
    };
    std::vector<int> kept;
    for (const int row : rows) {
        if (isUnder(haplogroups.OldOf(row)) || isUnder(haplogroups.NewOf(row)))
            kept.push_back(row);
    }
    return kept;
}
