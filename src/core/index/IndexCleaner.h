#pragma once

#include "core/index/CsvLoader.h"
#include "core/text/NumberFormat.h"

#include <QString>
#include <QStringView>

class RowEdit;
class SnpGrid;

// Turns the rows of a freshly loaded index into the rows the user sees: drops a leading
// note line and a title line (each tested once, on row 1, untrimmed), removes every row whose
// Haplogroup is blank, trims SNP, Haplogroup, Other Names and rs-number, formats the
// Location and trims the Mutation, which is respaced around " -> " when wordWrap is on.
// Row 0 and the columns beyond Mutation are left alone; the surviving rows keep their order.
// Throws GridFullError, with the grid as it was, when the formatted texts would take its
// store past its limits.
void CleanIndex(SnpGrid &grid, bool wordWrap, const NumberFormat &format);

// The rows that LoadFromCSV(fileName, -1) and then CleanIndex give a fresh grid, read in one
// pass over the file, each line cleaned as it is split, and without a grid: safe on any
// thread. SnpGrid::TakeCellsFrom puts them in. The errors are the load's; the memory budget
// binds later than the load's, as the rows that cleaning drops are never held. When
// hasTitleLine is given, it is set to whether the file's leading lines include a title line.
CsvLoader::LoadedRows ReadCleanIndex(const QString &fileName, bool wordWrap, const NumberFormat &format,
                                     bool *hasTitleLine = nullptr);

// The leading lines that CleanIndex drops, given the first six fields of the first two (as
// loaded, untrimmed): 1 for a note line or a title line, 2 for a note line and a title line
// after it, else 0.
int LeadingLinesOf(const QStringView *firstLine, const QStringView *secondLine);

// What CleanIndex does to each row after the leading lines: drops it when its Haplogroup is
// blank, else trims, formats and respaces as above. Safe to call on several threads at once.
void CleanRow(RowEdit &row, bool wordWrap, const NumberFormat &format);

// One position: when the trimmed text is a number (optional sign, digits with at most one
// decimal separator of the locale, optional exponent, within the range of a double; no
// thousands separators), its "%10.0n" text; otherwise, and for a number that rounds to more
// than 15 digits, the text itself, untrimmed. Magnitudes too small for a double read as 0.
QString FormatPosition(QStringView text, const NumberFormat &format);

// A range a..b: the trimmed text before the first full stop and the trimmed text from two
// characters after it, each through FormatPosition, joined by " .. " (wordWrap on) or "..".
// A text without a full stop has nothing to split and is formatted as one position.
QString FormatPositionRange(QStringView text, bool wordWrap, const NumberFormat &format);

// A mutation X->Y (already trimmed): the trimmed text before the first "-", " -> ", and the
// trimmed text after the first ">". Empty stays empty; a text lacking "-" or ">" (an
// insertion or deletion note, say) is not an arrow and comes back trimmed but unchanged.
QString FormatMutation(QStringView mutation);
