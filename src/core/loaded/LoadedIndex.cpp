#include "core/loaded/LoadedIndex.h"

#include "core/index/IndexCleaner.h"
#include "core/lookup/LookupIndex.h"

#include <exception>

LoadedIndex::LoadedIndex()
{
    // Direct, on the thread that changes the grid: the build must stop reading before the
    // change is made.
    QObject::connect(&m_grid, &SnpGrid::rowsAboutToChange, [this] { discardLookupIndex(); });
}

LoadedIndex::~LoadedIndex()
{
    discardLookupIndex();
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
    discardLookupIndex();
    // The build only reads the grid, as every reader on this thread does, and any change
    // waits for it first.
    m_lookupBuild = std::async(std::launch::async, [this] { return std::make_unique<LookupIndex>(m_grid); });
}

const LookupIndex *LoadedIndex::Lookup() const
{
    if (m_lookupBuild.valid()) {
        try {
            m_lookupIndex = m_lookupBuild.get();
        } catch (const std::exception &) {
            m_lookupIndex.reset();
        }
    }
    return m_lookupIndex.get();
}

void LoadedIndex::discardLookupIndex()
{
    if (m_lookupBuild.valid())
        m_lookupBuild.wait();
    m_lookupBuild = {};
    m_lookupIndex.reset();
}
