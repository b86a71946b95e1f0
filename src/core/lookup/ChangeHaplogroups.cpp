#include "core/lookup/ChangeHaplogroups.h"

#include <absl/container/flat_hash_map.h>

#include <utility>

ChangeHaplogroups::ChangeHaplogroups(const std::vector<IndexChange> &changes)
{
    // Keyed by where a text's characters lie: the comparison has equal haplogroups view one
    // text, so that this finds them alike without reading them. Equal texts held apart only
    // take two positions, which gives the same answers.
    absl::flat_hash_map<std::pair<const QChar *, qsizetype>, int> positions;
    const auto positionOf = [&](QStringView haplogroup) {
        if (haplogroup.isEmpty())
            return kNone;
        const auto [slot, added] = positions.try_emplace(std::pair(haplogroup.data(), haplogroup.size()), int(m_texts.size()));
        if (added)
            m_texts.push_back(haplogroup);
        return slot->second;
    };
    m_old.reserve(changes.size());
    m_new.reserve(changes.size());
    for (const IndexChange &change : changes) {
        m_old.push_back(positionOf(change.oldHaplogroup));
        m_new.push_back(positionOf(change.newHaplogroup));
    }
}
