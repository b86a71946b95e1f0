#pragma once

#include "core/KelvError.h"

#include <QString>

class SnpGrid;

// Reads a CSV file whole into a grid: line k of the file becomes row k, its fields
// columns 0, 1, 2 and so on. Row 0 is left alone.
class CsvLoader
{
public:
    // Throws KelvError, before any cell changes, when the file cannot be read
    // ("Cannot open file "<path>". <reason>": among the reasons, that it is not a regular
    // file, is larger than 1 GiB or is UTF-32 text) or holds no line ("File is empty").
    // Sets the grid's memory budget in proportion to the file's size; the grid then throws
    // GridFullError when the file's rows would not fit in it. maxRows <= 0 loads every line.
    static void Load(SnpGrid &grid, const QString &fileName, int maxRows);

    // "Cannot open file "<path>". <reason>"
    static KelvError OpenError(const QString &fileName, const QString &reason);

    // The delimiter that the first two lines favour: the comma, semicolon, tab or bar
    // that occurs most often in both; the comma when none occurs.
    static QChar ChooseDelimiter(QStringView firstLine, QStringView secondLine);
};
