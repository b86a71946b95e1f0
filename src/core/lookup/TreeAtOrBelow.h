#pragma once

#include <QStringView>

#include <vector>

class IndexTree;

// Where a haplogroup stands in the tree: its own node where it has one (an annotation taken
// off, see IndexTree::NodeOfHaplogroup); else the nearest of its name levels that is a node,
// so that a haplogroup the tree does not hold, such as one that only another version of the
// index names, stands where its name puts it ("R1b1a2a1a2c1a5" at R1b1a2a1a2c1); else the
// root.
int PlaceInTree(const IndexTree &tree, QStringView haplogroup);

// Whether `lower` lies at or below `upper` by the tree's reading: when `upper` names a node,
// whether lower's place (PlaceInTree) lies in that node's subtree, so that under P1 lie R and
// all of R1b while P10 does not; otherwise, and without a tree, by the text rule
// (BeginsWithHaplogroup).
bool AtOrBelowInTree(const IndexTree *tree, QStringView lower, QStringView upper);

// The places of many haplogroups, worked out once: placing one takes a few look-ups, and a
// filter asks about all of them again for every haplogroup typed.
std::vector<int> PlacesInTree(const IndexTree &tree, const std::vector<QStringView> &haplogroups);
// AtOrBelowInTree for each of the haplogroups, whose places in the tree are given.
std::vector<char> PlacedAtOrBelow(const IndexTree &tree, const std::vector<int> &places,
                                  const std::vector<QStringView> &haplogroups, QStringView upper);
