#include "gui/ui/ColumnWidths.h"

#include <algorithm>

namespace {

// The part of the grid's width kept for its vertical scroll bar; the columns share the rest.
constexpr double kScrollBarAllowance = 19;

// Each column's share of the rest, in column order; together they make the whole. SNP names
// and rs numbers are short; haplogroup names, the longest texts of a row, take a quarter;
// Other Names (a list of aliases), Location (a position or a range) and Mutation take what
// their usual texts need.
constexpr std::array<double, kSnpColumnCount> kColumnShares = {0.125, 0.25, 0.22, 0.125, 0.13, 0.15};

// Mutation gives up half a unit, so that the columns together stay inside the width even
// where a view rounds their widths up.
constexpr double kLastColumnTrim = 0.5;

} // namespace

std::array<float, kSnpColumnCount> SnpColumnWidths(double gridWidth)
{
    const double usable = gridWidth - kScrollBarAllowance;
    std::array<float, kSnpColumnCount> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column) {
        double width = usable * kColumnShares[column];
        if (column + 1 == widths.size())
            width -= kLastColumnTrim;
        widths[column] = std::max(static_cast<float>(width), 0.0f);
    }
    return widths;
}
