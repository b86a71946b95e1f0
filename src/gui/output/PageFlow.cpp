/*
 * Divides a grid's rows among pages. The constructor works out the scale, where the first page
 * ends after the title row, and how many rows every later page holds. FirstRow and EndRow derive
 * any page's row range from those values.
 */
#include "gui/output/PageFlow.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding in the scaled lengths must not push a row that fits exactly onto the next page.
constexpr double kTolerance = 1e-9;

int rowsThatFit(double height, double rowHeight)
{
    if (rowHeight <= 0)
        return 1;
    return static_cast<int>(std::floor(height / rowHeight + kTolerance));
}

} // namespace

PageFlow::PageFlow(double areaWidth, double areaHeight, double gridWidth, double titleRowHeight,
                   double rowHeight, int rowCount)
    : m_rowCount(std::max(rowCount, 0)), m_scale(gridWidth > 0 ? areaWidth / gridWidth : 1.0)
{
    const double height = areaHeight / m_scale;
    // For example, with height 100, title row 20 and rows of 10, the first page ends at row 9, and
    // later pages take 10 rows each.
    m_firstPageEnd = std::min(m_rowCount, 1 + std::max(rowsThatFit(height - titleRowHeight, rowHeight), 0));
    m_rowsPerPage = std::max(rowsThatFit(height, rowHeight), 1);
    const int restRows = m_rowCount - m_firstPageEnd;
    m_pageCount = 1 + (restRows + m_rowsPerPage - 1) / m_rowsPerPage;
}

int PageFlow::FirstRow(int page) const
{
    if (page <= 0)
        return 0;
    return std::min(m_rowCount, m_firstPageEnd + (page - 1) * m_rowsPerPage);
}

int PageFlow::EndRow(int page) const
{
    return page + 1 >= m_pageCount ? m_rowCount : FirstRow(page + 1);
}
