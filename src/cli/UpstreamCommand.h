#pragma once

#include <QString>

class SnpGrid;
struct CommandLine;
struct CommandOutput;

// kelv-lookup upstream NAME: loads the index and runs WriteUpstream.
void RunUpstream(const CommandLine &line, CommandOutput &output);

// The path from the root to the SNP: for each level of its haplogroup, root first, the rows
// of that haplogroup in index order (see UpstreamRows).
void WriteUpstream(const SnpGrid &indexGrid, const QString &name, CommandOutput &output);
