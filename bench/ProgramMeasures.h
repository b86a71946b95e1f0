#pragma once

#include "Dataset.h"
#include "Report.h"

// The whole program's peak memory: the window started on the index with its lookup index
// built, and again once a broad list is shown. First in its process, so that the peak is the
// program's own.
void MeasureProgramMemory(const Dataset &dataset, const Report &report);

// The longest stretch in which File | Open of the index keeps the window from handling events,
// a repaint included: the window must not freeze while it loads, however large the file.
void MeasureOpenBlocking(const Dataset &dataset, const Report &report);
