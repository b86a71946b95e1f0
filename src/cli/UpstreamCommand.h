#pragma once

#include <QString>

class SnpGrid;
struct CommandLine;
struct CommandOutput;
struct IndexFacts;

// kelv-lookup upstream NAME: loads the index, builds its tree (unless --by-name) and runs
// WriteUpstream.
void RunUpstream(const CommandLine &line, CommandOutput &output);

// The path from the root to the SNP: for each haplogroup on it, root first, the rows filed
// under it in index order. In the tree: the SNP's haplogroup and its ancestors (see
// IndexTree), each with the rows filed under it without an annotation, the table format
// heading the rows with the path and the levels of names on it that no row holds. By name (no tree in the facts): the levels of the haplogroup's name
// that rows hold (see UpstreamRows).
void WriteUpstream(const SnpGrid &indexGrid, const IndexFacts &facts, const QString &name, CommandOutput &output);
