#pragma once

#include <QStringView>

#include <optional>

// The grid's automatic sort order: two texts that are both plain decimal numbers compare
// by value; everything else compares code unit by code unit, a proper beginning sorting
// first, with no case folding and no locale (so "R1b1a1" < "R1b1a10" < "R1b1a1a").
// Returns -1, 0 or +1.
int CompareAutomatic(QStringView a, QStringView b);

// The value of a text that the automatic order treats as a number: an optional sign, ASCII
// digits, optionally a full stop and more digits, at least one digit in all; else nothing.
std::optional<double> AutomaticNumber(QStringView text);
