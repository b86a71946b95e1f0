#pragma once

#include <QStringView>

#include <vector>

class SnpGrid;

// The data rows whose haplogroup equals the given one (code unit by code unit), in index
// order: the SNPs that define it.
std::vector<int> RowsOfHaplogroup(const SnpGrid &indexGrid, QStringView haplogroup);

// The path from the root to a haplogroup: for each of its levels (see HaplogroupLevels),
// root first, the data rows whose haplogroup equals that level, in index order. Levels that
// no row holds are skipped. One pass over the index.
std::vector<int> UpstreamRows(const SnpGrid &indexGrid, QStringView haplogroup);
