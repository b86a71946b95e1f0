#pragma once

#include "core/lookup/TerminalHaplogroup.h"

#include <vector>

class IndexTree;

// The terminal haplogroup of a list of results in the tree of the index.
//
// Each haplogroup of a positive result is a candidate. Its support is the number of
// positive SNPs at or above it on its path to the root, the trunk's haplogroups included;
// its conflicts are the positive SNPs neither on that path nor below it and the negative
// SNPs on that path; its standing is its support less its conflicts. The candidate of the
// highest standing is the terminal haplogroup; of candidates alike on one branch the deepest.
// Candidates alike on different branches make the result ambiguous: no terminal haplogroup,
// and `ambiguous` names them all. A SNP listed twice counts once. Results whose SNP is filed
// under an annotated haplogroup are `unplaced` and take no part.
//
// The path lists the positive results on the path of the terminal haplogroup (of any named
// branch, when ambiguous), root first, equal depths in list order; the conflicts are the
// positive results off that path, below it included, and the negative results on it.
TerminalVerdict FindTerminalInTree(const IndexTree &tree, const std::vector<ResolvedResult> &results);
