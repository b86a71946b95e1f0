#include "cli/IndexSource.h"

#include "cli/Messages.h"
#include "core/KelvError.h"
#include "core/config/Folders.h"
#include "core/config/Settings.h"
#include "core/index/ColumnTitles.h"
#include "core/index/CsvLoader.h"
#include "core/loaded/LoadedIndex.h"
#include "core/text/NumberFormat.h"

#include <QLocale>

IndexSource ChooseIndex(const QString &indexOption)
{
    Folders folders;
    try {
        folders = StandardFolders();
    } catch (const KelvError &) {
        // Without the standard folders there are no settings to read; a file named on the
        // command line is still read, with the default settings.
        if (indexOption.isNull())
            throw;
        return IndexSource{indexOption, SettingsValues().WordWrap};
    }
    const StartupSettings startup = ReadStartupSettings(folders);
    if (!startup.notice.isEmpty())
        PrintError(startup.notice);
    return IndexSource{indexOption.isNull() ? StartupIndexPath(startup.values) : indexOption, startup.values.WordWrap};
}

void LoadIndex(LoadedIndex &index, const QString &path, bool wordWrap)
{
    try {
        index.Load(path, wordWrap, NumberFormat::FromLocale(QLocale()));
    } catch (const EmptyFileError &error) {
        // A command may read two indexes: the message says which one is empty.
        throw CsvLoader::OpenError(path, error.message());
    }
    WriteColumnTitles(index.Grid());
}

QString LoadChosenIndex(LoadedIndex &index, const QString &indexOption)
{
    const IndexSource source = ChooseIndex(indexOption);
    LoadIndex(index, source.path, source.wordWrap);
    return source.path;
}
