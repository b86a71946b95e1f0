// The loaders on any bytes: the load of the window and kelv-lookup (LoadedIndex, which cleans
// each line as it reads it) and LoadFromCSV followed by CleanIndex. Each load either succeeds
// or throws one of its stated errors, a failure changes nothing, the cleaned rows have what
// cleaning promises, and both loaders give the same rows or the same error.
#include "FuzzSupport.h"

#include "support/GridTable.h"

#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/loaded/LoadedIndex.h"
#include "core/text/Trim.h"

#include <QStringList>

#include <optional>

namespace {

bool isStatedLoadError(const QString &message, const QString &path)
{
    return message == QLatin1String("File is empty")
        || message.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path))
        || message == QStringLiteral("Not enough memory to load \"%1\"").arg(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte chooses the settings; the rest is the file.
    const uint8_t options = size > 0 ? data[0] : 0;
    const bool wordWrap = options & 1;
    const QString path = memoryFile(data + (size > 0), size - (size > 0));
    SnpGrid grid;
    // Now and then a small character limit, so that the limit is reached by small inputs.
    if (options & 2)
        grid.SetCharacterLimit(64 * (options >> 2));
    const NumberFormat format = (options & 0x80) ? NumberFormat{QStringLiteral(","), QStringLiteral(".")}
                                                 : NumberFormat{QStringLiteral("."), QStringLiteral(",")};
    // The character limit binds only the load and the clean: without it, both loaders must
    // agree.
    const bool loadersAgree = !(options & 2);

    LoadedIndex index;
    const Table empty = snapshot(index.Grid());
    std::optional<Table> cleanedAsRead;
    QString cleanedAsReadError;
    try {
        index.Load(path, wordWrap, format);
        FUZZ_CHECK(!index.Grid().IsUpdating());
        cleanedAsRead = snapshot(index.Grid());
    } catch (const KelvError &error) {
        FUZZ_CHECK(isStatedLoadError(error.message(), path));
        FUZZ_CHECK(snapshot(index.Grid()) == empty);
        cleanedAsReadError = error.message();
    }

    try {
        grid.LoadFromCSV(path, -1);
    } catch (const KelvError &error) {
        FUZZ_CHECK(isStatedLoadError(error.message(), path));
        FUZZ_CHECK(snapshot(grid) == empty);
        FUZZ_CHECK(!loadersAgree || cleanedAsReadError == error.message());
        return 0;
    }
    FUZZ_CHECK(grid.RowCount() >= 2);
    FUZZ_CHECK(!grid.IsUpdating());

    const Table loaded = snapshot(grid);
    qsizetype longestLoaded = 0;
    for (const QStringList &cells : loaded)
        for (const QString &cell : cells)
            longestLoaded = std::max(longestLoaded, cell.size());
    try {
        CleanIndex(grid, wordWrap, format);
    } catch (const GridFullError &) {
        FUZZ_CHECK(snapshot(grid) == loaded);
        return 0;
    }
    FUZZ_CHECK(!grid.IsUpdating());
    FUZZ_CHECK(!loadersAgree || (cleanedAsRead && *cleanedAsRead == snapshot(grid)));
    for (int row = 1; row < grid.RowCount(); ++row) {
        FUZZ_CHECK(!grid.CellView(SnpColumn::Haplogroup, row).isEmpty());
        for (SnpColumn column : {SnpColumn::Snp, SnpColumn::Haplogroup, SnpColumn::OtherNames, SnpColumn::RsNumber}) {
            const QStringView cell = grid.CellView(column, row);
            FUZZ_CHECK(TrimControls(cell).size() == cell.size());
        }
        // Each piece is a number of at most 40 characters or text that was there, joined by " .. ".
        FUZZ_CHECK(grid.CellView(SnpColumn::Location, row).size() <= longestLoaded + 84);
    }
    return 0;
}
