#pragma once

#include <QString>

class IndexTree;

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

// Appends the key "index" of a JSON object and its value: {"file": ..., "date": ...} with
// "trunk" (the tree's note, or null without a tree).
void AppendJsonIndex(QString &text, const IndexFacts &facts);
