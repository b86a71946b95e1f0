#pragma once

#include "core/lookup/TestResults.h"

#include <vector>

class SnpGrid;
struct CommandLine;
struct CommandOutput;

// kelv-lookup terminal [FILE]: reads the list of test results from the file or standard
// input, loads the index and runs WriteTerminal. An unreadable or empty list is a usage
// error.
void RunTerminal(const CommandLine &line, CommandOutput &output);

// Looks the names up and reports the terminal haplogroup (see FindTerminal) with the SNPs
// that define it, the positive names on its path, the conflicts and the names not found;
// every name as the list wrote it, without its sign.
void WriteTerminal(const SnpGrid &indexGrid, const std::vector<TestResult> &results, CommandOutput &output);
