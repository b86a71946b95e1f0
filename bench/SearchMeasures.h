#pragma once

#include "Dataset.h"
#include "Report.h"

// Find and F3 (SnpGrid::FindFirst and FindNext) over every cell of the cleaned index: the
// text searched for matches no cell, so each search visits them all.
void MeasureFind(const Dataset &dataset, const Report &report);
