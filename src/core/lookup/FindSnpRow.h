#pragma once

#include <QStringView>

class LookupIndex;
class SnpGrid;

// The first data row of the index grid whose SNP cell (column 0) equals the entry text when
// both are trimmed of U+0000 .. U+0020 at either end and a to z are upper-cased (no other
// character changes case); 0 when no row is equal. Row 0, the titles, is never compared.
// Runs inside an update bracket on the grid and changes nothing. With a lookup index built over
// the grid as it is (LoadedIndex::Lookup), the row is looked up there; without, the rows are
// scanned.
int FindSnpRow(SnpGrid &indexGrid, QStringView entryText, const LookupIndex *lookup = nullptr);
