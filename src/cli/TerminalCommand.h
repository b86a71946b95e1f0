#pragma once

#include "core/lookup/TestResults.h"

#include <vector>

class SnpGrid;
struct CommandLine;
struct CommandOutput;
struct IndexFacts;

// kelv-lookup terminal [FILE]: reads the list of test results from the file or standard
// input, loads the index, builds its tree (unless --by-name) and runs WriteTerminal. An
// unreadable or empty list is a usage error.
void RunTerminal(const CommandLine &line, CommandOutput &output);

// Looks the names up and reports the terminal haplogroup (see FindTerminalInTree, or
// FindTerminal when the facts hold no tree) or the branches it is ambiguous between, the
// SNPs that define it, the positive names on its path, the conflicts, the names not found
// and the names filed under an annotated haplogroup; every name as the list wrote it,
// without its sign.
void WriteTerminal(const SnpGrid &indexGrid, const IndexFacts &facts, const std::vector<TestResult> &results,
                   CommandOutput &output);
