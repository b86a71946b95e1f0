#pragma once

#include "core/index/SnpColumn.h"

#include <array>

// The widths of the six SNP columns for a grid of the given width: what the vertical scroll
// bar leaves, shared out among the columns by the room their texts take, each stored in
// single precision and never negative.
std::array<float, kSnpColumnCount> SnpColumnWidths(double gridWidth);
