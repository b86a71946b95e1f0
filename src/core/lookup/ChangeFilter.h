#pragma once

#include "core/lookup/IndexDiff.h"

#include <QStringView>

#include <functional>
#include <vector>

// Whether the haplogroup `lower` lies at or below `upper`. The text rule BeginsWithHaplogroup
// is one; the haplogroup tree's reading of the names (LiesAtOrBelow) is another, so that the
// filter follows the tree wherever the tree is at hand.
using HaplogroupAtOrBelow = std::function<bool(QStringView lower, QStringView upper)>;

// The positions among `rows` (positions in `changes`) of the changes under `haplogroup`: those
// whose old or new haplogroup lies at or below it, so that a SNP that moved into or out of
// it is kept. They keep the order of `rows`. The haplogroup is taken with the spaces around
// it removed; an empty one keeps every row.
std::vector<int> ChangesUnderHaplogroup(const std::vector<IndexChange> &changes, const std::vector<int> &rows,
                                        QStringView haplogroup, const HaplogroupAtOrBelow &atOrBelow);
