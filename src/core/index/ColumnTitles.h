#pragma once

#include <QStringList>

class SnpGrid;

// The titles of the six columns: "SNP", "Haplogroup", "Other Names", "rs-number",
// "Location" and "Mutation".
const QStringList &ColumnTitles();

// Writes the six titles into row 0 of the grid.
void WriteColumnTitles(SnpGrid &grid);
