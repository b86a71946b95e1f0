#pragma once

#include "core/lookup/IndexDiff.h"

#include <QString>

#include <vector>

// The columns in which the changes between two indexes are shown, listed and copied.
enum class ChangeColumn { Change, Snp, OldHaplogroup, NewHaplogroup };
constexpr int kChangeColumnCount = 4;

QString ChangeColumnTitle(ChangeColumn column);
// "Added", "Removed" or "Moved".
QString ChangeKindName(IndexChange::Kind kind);
QString ChangeCellText(const IndexChange &change, ChangeColumn column);

struct ChangeCounts
{
    int added = 0;
    int removed = 0;
    int moved = 0;
};

// How many of the changes at the positions `rows` are of each kind.
ChangeCounts CountChanges(const std::vector<IndexChange> &changes, const std::vector<int> &rows);

// The changes at the positions `rows`, in that order, as tab-separated text for the
// clipboard: the column titles first, then one line per change, every line ending in CR LF;
// cells written as the clipboard block writes them.
QString ChangesClipboardText(const std::vector<IndexChange> &changes, const std::vector<int> &rows);
