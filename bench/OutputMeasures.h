#pragma once

#include "Dataset.h"
#include "Report.h"

// Printing and PDF export of the result grid after the lookup of the broad SNP in the main
// window (offscreen): its first 1,000 rows and, where the list is longer, the whole list,
// each written as the PDF export writes it and through QPrinter to a PDF file (the print
// path without CUPS), with the whole program's peak memory while the whole list is written
// and the size of each PDF file. An index grid of at most 50,000 rows (the bundled one) is
// also exported whole. The same rows are left beside the data set's file as tab-separated
// text, "<data set>-rows-1000.txt", "<data set>-rows-all.txt" and "<data set>-rows-index.txt",
// for the peers of scripts/bench, with the files written (".pdf", "-printed.pdf"). Data sets without the broad SNP or with a shorter list are
// left out.
void MeasureOutput(const Dataset &dataset, const Report &report);
