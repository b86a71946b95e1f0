#pragma once

#include "core/lookup/SnpLookup.h"
#include "core/lookup/TerminalHaplogroup.h"
#include "core/lookup/TestResults.h"

#include <vector>

class IndexTree;
class SnpGrid;

// A list of test results read against an index, as kelv-lookup terminal and the window's
// Test Results dialog show it.
struct ResultsReading
{
    // Where each name was found, in list order.
    std::vector<SnpMatch> matches;
    // Each result with its row and the haplogroup it is filed under, in list order.
    std::vector<ResolvedResult> resolved;
    TerminalVerdict verdict;
    // The SNPs that define the terminal haplogroup: the rows filed under it without an
    // annotation, in index order; none when there is no terminal haplogroup.
    std::vector<int> definingRows;
};

// Looks each name up as lookups match it, the Other Names included (LookUpSnps), and finds
// the terminal haplogroup in the tree (FindTerminalInTree), or by the names alone
// (FindTerminal) when no tree is given.
ResultsReading ReadResultsInIndex(const SnpGrid &indexGrid, const IndexTree *tree,
                                  const std::vector<TestResult> &results);
