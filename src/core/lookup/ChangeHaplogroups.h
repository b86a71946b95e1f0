#pragma once

#include "core/lookup/IndexDiff.h"

#include <QStringView>

#include <vector>

// The distinct haplogroups that a list of changes names, and which of them each change names
// as its old and as its new haplogroup, so that a question about a haplogroup (does it lie
// under the filter's?) is asked once per haplogroup, not once or twice per change: a large
// comparison names a few tens of thousands of haplogroups over millions of changes.
class ChangeHaplogroups
{
public:
    static constexpr int kNone = -1;

    ChangeHaplogroups() = default;
    // The texts are views of the changes' own texts, which must outlive this.
    explicit ChangeHaplogroups(const std::vector<IndexChange> &changes);

    const std::vector<QStringView> &Texts() const { return m_texts; }
    // The positions in Texts() of the change's haplogroups; kNone for an empty one.
    int OldOf(int change) const { return m_old[std::size_t(change)]; }
    int NewOf(int change) const { return m_new[std::size_t(change)]; }

private:
    std::vector<QStringView> m_texts;
    std::vector<int> m_old;
    std::vector<int> m_new;
};
