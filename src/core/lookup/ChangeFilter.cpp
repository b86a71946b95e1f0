#include "core/lookup/ChangeFilter.h"

std::vector<int> ChangesUnderHaplogroup(const ChangeHaplogroups &haplogroups, const std::vector<int> &rows,
                                        QStringView haplogroup, const HaplogroupAtOrBelow &atOrBelow)
{
    const QStringView upper = haplogroup.trimmed();
    if (upper.isEmpty())
        return rows;
    const std::vector<QStringView> &texts = haplogroups.Texts();
    std::vector<char> under(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        under[i] = atOrBelow(texts[i], upper);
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
