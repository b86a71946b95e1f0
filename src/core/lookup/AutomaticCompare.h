#pragma once

#include <QStringView>

// The grid's automatic sort order: two texts that are both plain decimal numbers compare
// by value; everything else compares code unit by code unit, a proper beginning sorting
// first, with no case folding and no locale (so "R1b1a1" < "R1b1a10" < "R1b1a1a").
// Returns -1, 0 or +1.
int CompareAutomatic(QStringView a, QStringView b);
