#pragma once

#include "core/KelvError.h"
#include "core/index/CellStore.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <functional>

class RowEdit;

// The error of a file that holds no line. Its message names no file, as the window shows it;
// a caller that reads several files adds the name.
class EmptyFileError : public KelvError
{
public:
    EmptyFileError() : KelvError(QCoreApplication::translate("CsvLoader", "File is empty")) {}
};

// Reads a CSV file whole into the rows of a grid: line k of the file becomes row k, its
// fields columns 0, 1, 2 and so on; row 0 is left empty.
class CsvLoader
{
public:
    // A larger file is refused rather than read: no real index comes near this size.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    // What a caller does to each line as it is loaded, so that a normalisation of the rows
    // takes no pass of its own.
    struct LineFinish
    {
        // Given the first six fields of the first two lines (empty past a line's last field,
        // and for a second line that is not there), how many leading lines to leave out.
        std::function<int(const QStringView *firstLine, const QStringView *secondLine)> leadingLines;
        // For every other line: new texts for its first six fields, or its removal. Called on
        // several threads at once.
        std::function<void(RowEdit &edit)> edit;
    };
    struct LoadedRows
    {
        CellStore cells;
        // The fields of the widest line.
        int columnCount = 0;
    };
    // The rows of a file, each line finished as it is split when `finish` is given. Touches
    // no grid, so it may run on any thread; SnpGrid::TakeCellsFrom puts the rows into a grid.
    // The rows' store holds at most characterLimit characters and takes a memory budget in
    // proportion to the file's size. Throws KelvError when the file cannot be read
    // ("Cannot open file "<path>". <reason>": among the reasons, that it is not a regular
    // file, is larger than 1 GiB or is UTF-32 text, or that its rows would not fit the
    // store's limits, or that it changed while it was read), holds no line (EmptyFileError,
    // "File is empty") or when memory runs out
    // ("Not enough memory to load "<path>""). maxRows <= 0 reads every line; with `finish`,
    // it must.
    static LoadedRows Read(const QString &fileName, int maxRows, const LineFinish *finish = nullptr,
                           qsizetype characterLimit = CellStore::kMaxCharacters);

    // "Cannot open file "<path>". <reason>"
    static KelvError OpenError(const QString &fileName, const QString &reason);
    // "Not enough memory to load "<path>""
    static KelvError MemoryError(const QString &fileName);

    // The delimiter that the first two lines favour: the comma, semicolon, tab or bar
    // that occurs most often in both; the comma when none occurs.
    static QChar ChooseDelimiter(QStringView firstLine, QStringView secondLine);
};
