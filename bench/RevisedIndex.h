#pragma once

#include <QString>

// Writes a revised copy of an index file: of the SNP lines (after the note and title lines)
// every hundredth is dropped, every fiftieth moves to the haplogroup of the line before it,
// and every hundredth gains a new SNP after it. Throws std::runtime_error when a file cannot
// be read or written.
void WriteRevisedIndex(const QString &from, const QString &to);
