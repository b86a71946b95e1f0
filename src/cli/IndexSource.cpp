#include "cli/IndexSource.h"

#include "core/KelvError.h"
#include "core/config/Folders.h"
#include "core/config/Settings.h"
#include "core/index/ColumnTitles.h"
#include "core/index/IndexCleaner.h"
#include "core/index/SnpGrid.h"
#include "core/text/NumberFormat.h"

#include <QLocale>

IndexSource ChooseIndex(const QString &indexOption)
{
    IndexSource source;
    source.path = indexOption;
    SettingsValues settings;
    try {
        const Folders folders = StandardFolders();
        const StoredFolderKeys keys = ReadSettings(IniPathFor(folders), settings);
        ApplyFolderKeys(keys, folders, settings);
        if (source.path.isNull())
            source.path = JoinPath(settings.DownloadDir, settings.SNPFileName);
    } catch (const KelvError &) {
        // Without the standard folders there are no settings to read; a file named on the
        // command line is still read, with the default settings.
        if (source.path.isNull())
            throw;
    }
    source.wordWrap = settings.WordWrap;
    return source;
}

void LoadIndex(SnpGrid &grid, const QString &path, bool wordWrap)
{
    LoadCleanIndex(grid, path, wordWrap, NumberFormat::FromLocale(QLocale()));
    WriteColumnTitles(grid);
}

void LoadChosenIndex(SnpGrid &grid, const QString &indexOption)
{
    const IndexSource source = ChooseIndex(indexOption);
    LoadIndex(grid, source.path, source.wordWrap);
}
