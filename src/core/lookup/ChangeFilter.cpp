#include "core/lookup/ChangeFilter.h"

std::vector<int> ChangesUnderHaplogroup(const std::vector<IndexChange> &changes, const std::vector<int> &rows,
                                        QStringView haplogroup, const HaplogroupAtOrBelow &atOrBelow)
{
    const QStringView upper = haplogroup.trimmed();
    if (upper.isEmpty())
        return rows;
    std::vector<int> kept;
    for (const int row : rows) {
        const IndexChange &change = changes[std::size_t(row)];
        if ((!change.oldHaplogroup.isEmpty() && atOrBelow(change.oldHaplogroup, upper))
            || (!change.newHaplogroup.isEmpty() && atOrBelow(change.newHaplogroup, upper)))
            kept.push_back(row);
    }
    return kept;
}
