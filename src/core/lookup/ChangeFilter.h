#pragma once

#include "core/lookup/ChangeHaplogroups.h"

#include <QStringView>

#include <functional>
#include <vector>

// Whether the haplogroup `lower` lies at or below `upper`. The text rule BeginsWithHaplogroup
// is one; the haplogroup tree's reading (AtOrBelowInTree) is another.
using HaplogroupAtOrBelow = std::function<bool(QStringView lower, QStringView upper)>;

// For each of the haplogroups, whether it lies at or below `upper`: a rule asked for many at
// once, so that it can make ready for `upper` once (see PlacedAtOrBelow).
using HaplogroupsAtOrBelow =
    std::function<std::vector<char>(const std::vector<QStringView> &haplogroups, QStringView upper)>;

// The rule asked for each haplogroup in turn.
HaplogroupsAtOrBelow EachAtOrBelow(HaplogroupAtOrBelow atOrBelow);

// The positions among `rows` (positions in the changes) of the changes under `haplogroup`:
// those whose old or new haplogroup lies at or below it, so that a SNP that moved into or out
// of it is kept. They keep the order of `rows`. The haplogroup is taken with the spaces around
// it removed; an empty one keeps every row. The rule is asked about the distinct haplogroups
// of the changes.
std::vector<int> ChangesUnderHaplogroup(const ChangeHaplogroups &haplogroups, const std::vector<int> &rows,
                                        QStringView haplogroup, const HaplogroupsAtOrBelow &atOrBelow);
