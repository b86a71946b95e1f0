#pragma once

#include <QStringList>

class SnpGrid;
struct CommandLine;
struct CommandOutput;

// kelv-lookup downstream [--tree] [NAME...]: the names from the command line, else from
// standard input, one a line; then the index is loaded and WriteDownstream runs.
void RunDownstream(const CommandLine &line, CommandOutput &output);

// For each name, the downstream list exactly as the window lists it after looking the name
// up (same rows, cap and order); with tree, only the rows whose haplogroup lies at or below
// the name's. One name gives one table (in JSON one object); several add the name as a
// first column (in JSON an array of objects, in the table format one block each).
void WriteDownstream(SnpGrid &indexGrid, const QStringList &names, bool tree, CommandOutput &output);
