#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class SnpGrid;

struct IndexChange
{
    enum class Kind { Added, Removed, Moved };

    Kind kind = Kind::Added;
    // As the new index writes it; for a removed SNP as the old one did.
    QStringView snp;
    // Empty for an added SNP.
    QStringView oldHaplogroup;
    // Empty for a removed SNP.
    QStringView newHaplogroup;
};

// The changes between two indexes and the texts they view, held here: moving or copying this
// keeps the texts where they are, so the views stay good while any copy lives.
struct IndexDiff
{
    std::vector<IndexChange> changes;
    // Each change's SNP name once.
    QString names;
    // Each distinct haplogroup once: equal haplogroups view one text.
    QString haplogroups;
};

// What changed between two indexes, SNP by SNP. A SNP is the first row of a name, names
// compared as a lookup compares them (trimmed, a to z taken as A to Z); rows without a name
// are left out. Added: in the new index only; removed: in the old only; moved: in both, with
// haplogroups that differ (code unit by code unit). The changes come grouped in that order,
// each group in code-unit order of the name.
IndexDiff DiffIndexes(const SnpGrid &oldGrid, const SnpGrid &newGrid);
