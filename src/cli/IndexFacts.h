#pragma once

#include <QString>

#include <optional>

class IndexTree;
class SnpGrid;
struct CommandLine;

// What a run tells of the index it read, since haplogroup names hold only within one
// release of the index: the file's name and the date it was last changed; and the tree the
// command reads, when it reads one (null: the names alone, --by-name).
struct IndexFacts
{
    QString fileName;
    // The day of the file's last change, yyyy-MM-dd, in UTC.
    QString date;
    const IndexTree *tree = nullptr;
};

IndexFacts FactsOfIndex(const QString &path, const IndexTree *tree);

// The tree of a loaded index on the trunk read for it (see ReadTrunkFor); none with
// --by-name.
std::optional<IndexTree> TreeForCommand(const CommandLine &line, const SnpGrid &indexGrid, const QString &path);

// With --verbose, tells on standard error which index was read and which trunk the tree
// stands on: "kelv-lookup: index SNP-Index.csv of 2015-11-26".
void ReportIndexRead(const CommandLine &line, const IndexFacts &facts);

// Appends the key "index" of a JSON object and its value: {"file": ..., "date": ...} with
// "trunk" (the tree's note, or null without a tree).
void AppendJsonIndex(QString &text, const IndexFacts &facts);
