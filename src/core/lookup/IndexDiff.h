#pragma once

#include <QString>

#include <vector>

class SnpGrid;

struct IndexChange
{
    enum class Kind { Added, Removed, Moved };

    Kind kind = Kind::Added;
    // As the new index writes it; for a removed SNP as the old one did.
    QString snp;
    // Empty for an added SNP.
    QString oldHaplogroup;
    // Empty for a removed SNP.
    QString newHaplogroup;
};

// What changed between two indexes, SNP by SNP. A SNP is the first row of a name, names
// compared as a lookup compares them (trimmed, a to z taken as A to Z); rows without a name
// are left out. Added: in the new index only; removed: in the old only; moved: in both, with
// haplogroups that differ (code unit by code unit). The changes come grouped in that order,
// each group in code-unit order of the name. Equal haplogroups share one text.
std::vector<IndexChange> DiffIndexes(const SnpGrid &oldGrid, const SnpGrid &newGrid);
