#pragma once

// How the rows of a grid flow over pages. The grid is scaled by one factor so that its width
// spans the width of the page's grid area, and its row heights by the same factor. Rows are
// placed from the top of the area downwards; a row that would reach below the area's bottom
// goes to the top of the next page. The title row (row 0) stands on the first page only, and
// every page takes at least one row, so that rows taller than a page still move on.
class PageFlow
{
public:
    // Lengths of the area in page units, of the grid in grid units; rowCount counts the title row.
    PageFlow(double areaWidth, double areaHeight, double gridWidth, double titleRowHeight, double rowHeight,
             int rowCount);

    // Page units per grid unit; 1 for a grid without width.
    double Scale() const { return m_scale; }
    int PageCount() const { return m_pageCount; }
    // The grid rows on a page (counted from 0): from FirstRow up to, not including, EndRow.
    int FirstRow(int page) const;
    int EndRow(int page) const;

private:
    int m_rowCount;
    double m_scale;
    int m_firstPageEnd;
    int m_rowsPerPage;
    int m_pageCount;
};
