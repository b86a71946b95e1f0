#pragma once

#include <QString>

class SnpGrid;
struct CommandLine;
struct CommandOutput;
struct IndexFacts;

// kelv-lookup find TEXT: loads the index and runs WriteFind.
void RunFind(const CommandLine &line, CommandOutput &output);

// Every row at which Find and F3 would stop for the text (case ignored, any cell), once each,
// in index order. Nothing found: the window's message "<text> not found" and status 1.
void WriteFind(const SnpGrid &indexGrid, const IndexFacts &facts, const QString &searchText, CommandOutput &output);
