#pragma once

class SnpGrid;
struct CommandLine;
struct CommandOutput;

// kelv-lookup diff OLD NEW: loads both index files the same way and runs WriteDiff.
void RunDiff(const CommandLine &line, CommandOutput &output);

// The SNPs added, removed and moved between two indexes (see DiffIndexes), grouped in that
// order, each group in code-unit order of the name.
void WriteDiff(const SnpGrid &oldGrid, const SnpGrid &newGrid, CommandOutput &output);
