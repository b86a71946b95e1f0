#include "gui/ui/ColumnWidths.h"

#include <algorithm>

std::array<float, 6> SnpColumnWidths(double gridWidth)
{
    const double usable = gridWidth - 19;
    const std::array<double, 6> computed = {
        usable * 0.125, usable * 0.25, usable * 0.22, usable * 0.125, usable * 0.13, usable * 0.15 - 0.5,
    };
    std::array<float, 6> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = std::max(static_cast<float>(computed[i]), 0.0f);
    return widths;
}
