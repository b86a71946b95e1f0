#pragma once

#include "Dataset.h"
#include "Report.h"

// Measures of the main window on the offscreen platform, with the data set's file as the
// index in a temporary home. Each needs a QApplication.

// From constructing the window, which runs the whole start-up sequence, through show() to
// the first paint of the index grid.
void MeasureStartUp(const Dataset &dataset, const Report &report);

// DoIt of a narrow and of a broad SNP as the user runs it, from the reset window with the
// name typed in: the lookup, the list, its sort and the result grid painted. Then the
// clipboard block of the broad list. Data sets without both SNPs are left out.
void MeasureLookups(const Dataset &dataset, const Report &report);
