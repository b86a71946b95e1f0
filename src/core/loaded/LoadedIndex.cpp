#include "core/loaded/LoadedIndex.h"

#include "core/index/IndexCleaner.h"
#include "core/lookup/IndexTree.h"
#include "core/lookup/LookupIndex.h"
#include "core/lookup/TreeTrunk.h"

#include <malloc.h>

#include <exception>

namespace {

// The result of a build, waiting for it first; null when the build failed.
template <typename Built>
void TakeBuilt(std::future<std::unique_ptr<Built>> &build, std::unique_ptr<Built> &built)
{
    if (!build.valid())
        return;
    try {
        built = build.get();
    } catch (const std::exception &) {
        built.reset();
    }
}

template <typename Built>
void Discard(std::future<std::unique_ptr<Built>> &build, std::unique_ptr<Built> &built)
{
    if (build.valid())
        build.wait();
    build = {};
    built.reset();
}

} // namespace

LoadedIndex::LoadedIndex()
{
    // Direct, on the thread that changes the grid: the builds must stop reading before the
    // change is made.
    QObject::connect(&m_grid, &SnpGrid::rowsAboutToChange, [this] { discardBuilds(); });
}

LoadedIndex::~LoadedIndex()
{
    discardBuilds();
}

CsvLoader::LoadedRows LoadedIndex::Read(const QString &fileName, bool wordWrap, const NumberFormat &format,
                                        bool *hasTitleLine)
{
    return ReadCleanIndex(fileName, wordWrap, format, hasTitleLine);
}

void LoadedIndex::Take(CsvLoader::LoadedRows &&rows)
{
    m_grid.TakeCellsFrom(std::move(rows.cells), rows.columnCount);
}

void LoadedIndex::Load(const QString &fileName, bool wordWrap, const NumberFormat &format)
{
    Take(Read(fileName, wordWrap, format));
}

void LoadedIndex::BuildLookupIndex()
{
    Discard(m_lookupBuild, m_lookupIndex);
    // The build only reads the grid, as every reader on this thread does, and any change
    // waits for it first.
    m_lookupBuild = std::async(std::launch::async, [this] { return std::make_unique<LookupIndex>(m_grid); });
}

const LookupIndex *LoadedIndex::Lookup() const
{
    TakeBuilt(m_lookupBuild, m_lookupIndex);
    return m_lookupIndex.get();
}

void LoadedIndex::BuildTree(const QString &indexPath, std::function<void()> whenBuilt)
{
    Discard(m_treeBuild, m_tree);
    // Read as the lookup index is: the grid only, and any change waits for the build.
    m_treeBuild = std::async(std::launch::async, [this, indexPath, whenBuilt = std::move(whenBuilt)] {
        // Loading and the lookups leave freed memory that malloc holds on to; given back
        // before the build, the process's peak is not that memory plus the tree's tables.
        malloc_trim(0);
        auto tree = std::make_unique<IndexTree>(m_grid, ReadTrunkFor(indexPath));
        if (whenBuilt)
            whenBuilt();
        return tree;
    });
}

const IndexTree *LoadedIndex::Tree() const
{
    TakeBuilt(m_treeBuild, m_tree);
    return m_tree.get();
}

void LoadedIndex::discardBuilds()
{
    Discard(m_lookupBuild, m_lookupIndex);
    Discard(m_treeBuild, m_tree);
}
