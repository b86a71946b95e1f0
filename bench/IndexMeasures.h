#pragma once

#include "Dataset.h"
#include "Report.h"

// Measures of reading an index file into a fresh grid, each a step of the program's
// start-up.
void MeasureLoad(const Dataset &dataset, const Report &report);
// CleanIndex alone, on a grid freshly loaded outside the timed part.
void MeasureClean(const Dataset &dataset, const Report &report);
// The load and the normalisation in one pass, as the window loads an index.
void MeasureLoadAndClean(const Dataset &dataset, const Report &report);
// The window's lookup index (the SNP names' table and the rows in haplogroup order) built over
// a loaded index, as the window builds it on a worker after each load.
void MeasureLookupIndex(const Dataset &dataset, const Report &report);
