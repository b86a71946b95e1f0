#pragma once

#include <QString>

class SnpGrid;

// Reads a CSV file whole into a grid: line k of the file becomes row k, its fields
// columns 0, 1, 2 and so on. Row 0 is left alone.
class CsvLoader
{
public:
    // Throws KelvError, before any cell changes, when the file cannot be read
    // ("Cannot open file "<path>". <reason>") or holds no line ("File is empty").
    // maxRows <= 0 loads every line.
    static void Load(SnpGrid &grid, const QString &fileName, int maxRows);

    // The delimiter that the first two lines favour: the comma, semicolon, tab or bar
    // that occurs most often in both; the comma when none occurs.
    static QChar ChooseDelimiter(QStringView firstLine, QStringView secondLine);
};
