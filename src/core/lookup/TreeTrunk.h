#pragma once

#include <QByteArrayView>
#include <QString>

#include <utility>
#include <vector>

// The trunk of the haplogroup tree: the haplogroups whose parents their names cannot give
// (BT under A1b, R under P1, ...), each with its parent, under one root.
struct TreeTrunk
{
    // The root's name; empty when there is no trunk.
    QString root;
    // Each haplogroup with its parent, in the file's order. A parent that is not listed
    // itself (K2b, the parent of P) takes its place in the tree by its name.
    std::vector<std::pair<QString, QString>> parents;
};

// A trunk as read for an index, with the line that tells where it came from.
struct TrunkReading
{
    TreeTrunk trunk;
    // One line for a person: which trunk the tree stands on, or why it follows the names
    // alone.
    QString note;
};

// Reads a trunk file: UTF-8 text, "#" lines and blank lines ignored, a title line
// "haplogroup<TAB>parent", then one haplogroup and its parent a line. Returns false with
// the reason in `error` ("line 7: ...") when the text is not such a trunk: a line without
// exactly two non-empty fields, a haplogroup listed twice or its own parent, no haplogroup
// at all, parents that run in a loop, or not exactly one root: the root is the parent that
// is not listed and none of whose levels (see HaplogroupLevels) is a name of the trunk.
bool ParseTreeTrunk(QByteArrayView text, TreeTrunk &trunk, QString &error);

// The trunk file that belongs to an index: beside it, with the index's name up to its last
// dot and ".trunk.tsv" ("SNP-Index.trunk.tsv" for "SNP-Index.csv").
QString TrunkFileFor(const QString &indexPath);

// The trunk for an index: its own trunk file when there is one, else the trunk of the
// bundled index (ISOGG's tree of 2015). A trunk file that cannot be read or parsed is no
// error: the reading then holds no trunk and its note says why.
TrunkReading ReadTrunkFor(const QString &indexPath);
