#pragma once

#include <QStringList>

class SnpGrid;
struct CommandLine;
struct CommandOutput;
struct IndexFacts;

// kelv-lookup downstream [--tree] [NAME...]: the names from the command line, else from
// standard input, one a line; then the index is loaded, with --tree its tree is built
// (unless --by-name), and WriteDownstream runs.
void RunDownstream(const CommandLine &line, CommandOutput &output);

// For each name, the downstream list exactly as the window lists it after looking the name
// up (same rows, cap and order). With tree and a tree in the facts: every row at or below the
// name's haplogroup in that tree, sorted by haplogroup; with tree alone: the window's rows
// whose haplogroup lies at or below the name's by name (see LiesAtOrBelow). One name gives
// one table (in JSON one object); several add the name as a first column (in JSON an array of
// objects, in the table format one block each).
void WriteDownstream(SnpGrid &indexGrid, const IndexFacts &facts, const QStringList &names, bool tree,
                     CommandOutput &output);
