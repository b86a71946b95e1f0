#include "core/lookup/TreeAtOrBelow.h"

#include "core/lookup/DownstreamList.h"
#include "core/lookup/HaplogroupTree.h"
#include "core/lookup/IndexTree.h"

int PlaceInTree(const IndexTree &tree, QStringView haplogroup)
{
    const int node = tree.NodeOfHaplogroup(haplogroup);
    if (node != IndexTree::kNoNode)
        return node;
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
