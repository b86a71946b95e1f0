#pragma once

#include "Dataset.h"
#include "Report.h"

// View | Haplogroup Tree in the main window, on the index the window started with: the panel's
// model made from the announced tree, the panel opened until its tree is painted, and the
// tree expanded to the narrow SNP's haplogroup and painted.
void MeasureTreePanel(const Dataset &dataset, const Report &report);
