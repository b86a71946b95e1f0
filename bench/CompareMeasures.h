#pragma once

#include "Dataset.h"
#include "Report.h"

// Measures of File | Compare With in the main window on the offscreen platform, the data
// set's file being the loaded index and a revised copy of it (RevisedIndex.h) the other file.
// Needs a QApplication.
// - "Compare With, shown": from the command, the file chosen, until the comparison window's
//   list is painted with the changes: the other file loaded and compared on the worker.
// - "Compare With, longest stall": the longest stretch in which the window handled no events
//   during that command.
// - "compare filter R1b": typing the haplogroup into the window's filter box until the
//   narrowed list is painted; the filter is emptied between runs.
// The same again against an unrelated index of the same size ("Compare With unrelated, ..."),
// in which nearly every SNP is added or removed: the longest list.
void MeasureCompare(const Dataset &dataset, const Report &report);
