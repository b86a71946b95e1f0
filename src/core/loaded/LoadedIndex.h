#pragma once

#include "core/index/CsvLoader.h"
#include "core/index/SnpGrid.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>

class IndexTree;
class LookupIndex;
struct NumberFormat;

// An index as the program holds it once loaded: the grid the views show, and what is worked
// out over its rows after the load (the lookup index and the haplogroup tree, each built on a
// thread of its own). The window and kelv-lookup load through it alike.
//
// It sits above the grid and the lookups, which know nothing of it: the grid announces each
// change (SnpGrid::rowsAboutToChange), and at that the loaded index waits for a build under
// way and drops what it built, which answered for the rows as they were.
class LoadedIndex
{
public:
    LoadedIndex();
    ~LoadedIndex();
    LoadedIndex(const LoadedIndex &) = delete;
    LoadedIndex &operator=(const LoadedIndex &) = delete;

    SnpGrid &Grid() { return m_grid; }
    const SnpGrid &Grid() const { return m_grid; }

    // The rows of an index file, each line cleaned as it is read (see ReadCleanIndex). Touches
    // no loaded index, so it may run on any thread while the grid shows what it holds; Take
    // puts the rows in. Throws KelvError as CsvLoader::Read does. When hasTitleLine is given,
    // it is set to whether the file's leading lines include a title line.
    static CsvLoader::LoadedRows Read(const QString &fileName, bool wordWrap, const NumberFormat &format,
                                      bool *hasTitleLine = nullptr);
    // Makes read rows the grid's cells in one announced change (SnpGrid::TakeCellsFrom).
    void Take(CsvLoader::LoadedRows &&rows);
    // Read and Take on this thread. A file that cannot be read leaves the index as it was.
    void Load(const QString &fileName, bool wordWrap, const NumberFormat &format);

    // Starts building the lookup index over the grid's data rows as they are now; once the
    // grid is complete, titles included, as any change drops it.
    void BuildLookupIndex();
    // The lookup index, waiting for its build to finish; null when none was built since the
    // grid last changed, or the build failed. Lookups scan the rows without one.
    const LookupIndex *Lookup() const;

    // Starts building the haplogroup tree of the grid's data rows on the trunk read for the
    // index file (see ReadTrunkFor). `whenBuilt`, when given, is called on the building thread
    // once the tree is ready, so that a window can post itself a note and take the tree
    // without waiting; it must not wait for the thread that owns the index. It is not called
    // for a build that fails.
    void BuildTree(const QString &indexPath, std::function<void()> whenBuilt = {});
    // The tree, waiting for its build to finish; null when none was built since the grid
    // last changed, or the build failed.
    const IndexTree *Tree() const;
    // Whether a tree was built, or is being built, since the grid last changed.
    bool TreeBuildStarted() const { return m_treeBuild.valid() || m_tree; }

private:
    void discardBuilds();

    SnpGrid m_grid;
    mutable std::future<std::unique_ptr<LookupIndex>> m_lookupBuild;
    mutable std::unique_ptr<LookupIndex> m_lookupIndex;
    mutable std::future<std::unique_ptr<IndexTree>> m_treeBuild;
    mutable std::unique_ptr<IndexTree> m_tree;
};
