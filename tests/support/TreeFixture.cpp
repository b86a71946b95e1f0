/*
 * Copies the tree index and a trunk file side by side into a temporary folder, loads the index,
 * and then builds its tree from the same path; a missing tree is fatal.
 */
#include "support/TreeFixture.h"

#include "support/FixtureFiles.h"
#include "support/NumberFormats.h"

#include <QtGlobal>

QByteArray treeFixtureTrunk()
{
    return readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.trunk.tsv"));
}

TreeFixture::TreeFixture(const QByteArray &trunk)
{
    const QString index = writeFixture(folder, readBytes(QStringLiteral(KELV_TEST_DATA_DIR "/tree-index.csv")),
                                       QStringLiteral("tree-index.csv"));
    writeFixture(folder, trunk, QStringLiteral("tree-index.trunk.tsv"));
    loaded.Load(index, false, english());
    loaded.BuildTree(index);
    tree = loaded.Tree();
    if (!tree)
        qFatal("no tree built");
}
