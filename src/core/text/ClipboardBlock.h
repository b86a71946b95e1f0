#pragma once

#include <QString>

class SnpGrid;

// The grid as tab-separated text for the clipboard: one line per row from row 0 (the
// titles) to the last, each the texts of columns 0 to 5 with a tab between them. Every line
// ends with CR LF, except that a grid holding only its title row gives that one line
// without a line end. A text holding a carriage return is written between double quotes,
// each carriage return turned into a line feed and each double quote doubled; a text then
// holding "</" is written with its markup tags removed (see StripMarkupTags).
QString ClipboardBlock(const SnpGrid &grid);

// Appends one cell's text as the block writes it.
void AppendClipboardCell(QString &out, QStringView text);

// Removes every markup tag: a "<" followed by a letter, "/" or "!", running to the next
// ">" with no other "<" before it. Any other "<" or ">" is kept as text.
QString StripMarkupTags(QStringView text);
