#pragma once

#include <QString>

class LoadedIndex;

// The index a command reads, and the one setting that changes how it is read.
struct IndexSource
{
    QString path;
    bool wordWrap = false;
};

// The file given with --index, else the one the window loads at start-up: the settings
// file's DownloadDir and SNPFileName, else the default download folder and "SNP-Index.csv".
// WordWrap comes from the settings file either way. The settings are only read: neither the
// file nor its folder is created. A settings file that is not read (no regular file, too
// large) is reported on standard error, and the defaults are used. Throws KelvError when no
// --index was given and the standard folders cannot be found.
IndexSource ChooseIndex(const QString &indexOption);

// Loads an index as start-up does: the file, cleaned with the WordWrap setting and the
// locale's number format, then the column titles. Throws KelvError with the
// loader's message when the file cannot be read; for an empty file, a message that names it.
void LoadIndex(LoadedIndex &index, const QString &path, bool wordWrap);

// ChooseIndex and LoadIndex in one: the index a command reads, loaded. Returns its path.
QString LoadChosenIndex(LoadedIndex &index, const QString &indexOption);
