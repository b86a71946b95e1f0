#pragma once

#include "Dataset.h"
#include "Report.h"

// Measures of reading an index file into a fresh grid, each a step of the program's
// start-up. MeasurePeakMemory must run first in a process of its own, so that its figure
// is the cost of one load and clean on top of the process's own start (its offscreen
// QApplication included, as a running program has one too).
void MeasurePeakMemory(const Dataset &dataset, const Report &report);
void MeasureLoad(const Dataset &dataset, const Report &report);
// CleanIndex alone, on a grid freshly loaded outside the timed part.
void MeasureClean(const Dataset &dataset, const Report &report);
void MeasureLoadAndClean(const Dataset &dataset, const Report &report);
