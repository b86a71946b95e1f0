#pragma once

#include <QString>

// The six columns of an SNP index, in the order of the file and of both grids. A loaded file
// may have more; nothing reads a column beyond Mutation.
enum class SnpColumn : int { Snp = 0, Haplogroup, OtherNames, RsNumber, Location, Mutation };

inline constexpr int kSnpColumnCount = 6;

constexpr int ColumnIndex(SnpColumn column)
{
    return static_cast<int>(column);
}

// The title of each column in row 0 of both grids.
inline QString SnpColumnTitle(SnpColumn column)
{
    switch (column) {
    case SnpColumn::Snp:
        return QStringLiteral("SNP");
    case SnpColumn::Haplogroup:
        return QStringLiteral("Haplogroup");
    case SnpColumn::OtherNames:
        return QStringLiteral("Other Names");
    case SnpColumn::RsNumber:
        return QStringLiteral("rs-number");
    case SnpColumn::Location:
        return QStringLiteral("Location");
    case SnpColumn::Mutation:
        return QStringLiteral("Mutation");
    }
    return {};
}
