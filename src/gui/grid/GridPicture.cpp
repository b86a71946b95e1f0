/*
 * Adds up the column widths, in grid units, into the picture's width.
 */
#include "gui/grid/GridPicture.h"

#include <numeric>

double GridPicture::Width() const
{
    return std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
}
