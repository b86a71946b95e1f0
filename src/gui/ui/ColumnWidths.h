#pragma once

#include <array>

// The widths of the six SNP columns for a grid of the given width: the width less 19 for
// the scroll bar, shared out 0.125, 0.25, 0.22, 0.125, 0.13 and 0.15 (less half a unit),
// each stored in single precision and never negative.
std::array<float, 6> SnpColumnWidths(double gridWidth);
