#pragma once

#include "core/loaded/LoadedIndex.h"

#include <QByteArray>
#include <QTemporaryDir>

class IndexTree;

// The trunk file that belongs to the tree fixture index.
QByteArray treeFixtureTrunk();

// The tree fixture index (tree-index.csv: a path through the trunk to R1b, annotated
// haplogroups, skipped levels) loaded as the window loads it, from a folder that holds it with
// the given trunk file beside it, and its tree, built as after every load.
struct TreeFixture
{
    explicit TreeFixture(const QByteArray &trunk = treeFixtureTrunk());

    QTemporaryDir folder;
    LoadedIndex loaded;
    const IndexTree *tree = nullptr;
};
