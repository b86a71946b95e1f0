/*
 * Places haplogroup names at nodes of an IndexTree and answers at-or-below questions through those
 * places. It falls back to the text rule when the upper haplogroup is not a node. PlacesInTree and
 * PlacedAtOrBelow split the work so that places are worked out once and reused for each upper
 * haplogroup asked about.
 */
#include "core/lookup/TreeAtOrBelow.h"

#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/IndexTree.h"

int PlaceInTree(const IndexTree &tree, QStringView haplogroup)
{
    const int node = tree.NodeOfHaplogroup(haplogroup);
    if (node != IndexTree::kNoNode)
        return node;
    // The deepest level is tried first, after trimming and taking off any annotation; when no
    // level is a node, the root is used.
    const QList<QStringView> levels = HaplogroupLevels(AnnotationBase(haplogroup.trimmed()));
    for (auto level = levels.crbegin(); level != levels.crend(); ++level) {
        const int levelNode = tree.NodeOfHaplogroup(*level);
        if (levelNode != IndexTree::kNoNode)
            return levelNode;
    }
    return IndexTree::kRoot;
}

bool AtOrBelowInTree(const IndexTree *tree, QStringView lower, QStringView upper)
{
    const int upperNode = tree ? tree->NodeOfHaplogroup(upper) : IndexTree::kNoNode;
    if (upperNode == IndexTree::kNoNode)
        return BeginsWithHaplogroup(lower, upper);
    return tree->IsAtOrBelow(PlaceInTree(*tree, lower), upperNode);
}

std::vector<int> PlacesInTree(const IndexTree &tree, const std::vector<QStringView> &haplogroups)
{
    std::vector<int> places;
    places.reserve(haplogroups.size());
    for (const QStringView haplogroup : haplogroups)
        places.push_back(PlaceInTree(tree, haplogroup));
    return places;
}

std::vector<char> PlacedAtOrBelow(const IndexTree &tree, const std::vector<int> &places,
                                  const std::vector<QStringView> &haplogroups, QStringView upper)
{
    // places must hold one entry per haplogroup, in the same order. upper is looked up once for
    // all of them, and each entry comes out 1 or 0.
    std::vector<char> under(haplogroups.size());
    const int upperNode = tree.NodeOfHaplogroup(upper);
    for (std::size_t i = 0; i < haplogroups.size(); ++i) {
        under[i] = upperNode == IndexTree::kNoNode ? BeginsWithHaplogroup(haplogroups[i], upper)
                                                   : tree.IsAtOrBelow(places[i], upperNode);
    }
    return under;
}
