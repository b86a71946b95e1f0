#pragma once

#include "Dataset.h"
#include "Report.h"

// The haplogroup tree built after a load, and the terminal haplogroup of a list of results
// read in it.
void MeasureTree(const Dataset &dataset, const Report &report);
