#pragma once

#include "cli/IndexFacts.h"
#include "core/loaded/LoadedIndex.h"

struct CommandLine;

// The index a command reads, loaded as the window loads it (the settings' index unless
// --index names one), with the tree the command walks when it reads one (never with
// --by-name), and what the run tells of both: on standard error with --verbose.
class CommandIndex
{
public:
    CommandIndex(const CommandLine &line, bool readsTree);
    CommandIndex(const CommandIndex &) = delete;
    CommandIndex &operator=(const CommandIndex &) = delete;

    SnpGrid &Grid() { return m_loaded.Grid(); }
    const IndexFacts &Facts() const { return m_facts; }

private:
    LoadedIndex m_loaded;
    IndexFacts m_facts;
};
