#pragma once

#include "Dataset.h"
#include "Report.h"

// Measures of kelv-lookup's commands, run in this process on the data set's file with the
// output going to /dev/null:
// - "cli load": the index read as every command reads it (load, clean, titles);
// - "cli downstream 1000": 1,000 names spread evenly through the index looked up and their
//   downstream lists made and sorted, the work the command does before it writes;
// - "cli downstream+out": the same with the lists written as tsv;
// - "cli terminal 500": the terminal haplogroup of 500 results (one in ten negative, one in
//   fifty unknown) after the load;
// - "cli diff": the index against a revised copy (one line in a hundred removed, one in fifty
//   moved to another haplogroup, one in a hundred added), both files loaded.
// After them, the load + downstream ratios to the load alone.
void MeasureLookupTool(const Dataset &dataset, const Report &report);
