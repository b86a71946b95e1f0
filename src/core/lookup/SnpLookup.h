#pragma once

#include <QStringList>

#include <vector>

class SnpGrid;

// Where a name was found: the row, or 0 when nowhere; byOtherName when no SNP cell matched
// and the row was found through its Other Names.
struct SnpMatch
{
    int row = 0;
    bool byOtherName = false;
};

// Looks each name up as FindSnpRow does: the first data row whose SNP cell equals it, both
// trimmed of U+0000 .. U+0020 and a to z taken as A to Z. A name that no SNP cell matches is
// looked up among the Other Names: the first row, in index order, one of whose other names
// (column 2 split at ";" and ",", each part trimmed, empty parts ignored) equals it by the
// same rule. All names are looked up in one pass over the index (two when some name needs
// the Other Names), split over the cores, so a list of hundreds costs little more than one
// name.
std::vector<SnpMatch> LookUpSnps(const SnpGrid &indexGrid, const QStringList &names);
