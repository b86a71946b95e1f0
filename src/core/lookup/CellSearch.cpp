#include "core/lookup/CellSearch.h"

#include "core/text/Scanning.h"

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

class CellMatcher
{
public:
    explicit CellMatcher(const QString &upperText)
        : m_needle(upperText),
          m_emptyOnly(upperText == QLatin1String("\"\"")),
          m_needleAscii(isAscii(upperText))
    {
        if (!m_needle.isEmpty()) {
            // A cell character matches the needle's first one as itself or, for a letter,
            // as its lower-case form.
            m_first = m_needle.front().unicode();
            m_firstLower = (m_first >= u'A' && m_first <= u'Z') ? char16_t(m_first + (u'a' - u'A')) : m_first;
        }
    }

    bool matches(QStringView cell) const
    {
        if (m_emptyOnly)
            return cell.isEmpty();
        if (m_needle.isEmpty() || cell.isEmpty())
            return false;
        if (!m_needleAscii)
            return !isAscii(cell) && unicodeContains(cell);
        return asciiNeedleIn(cell);
    }

private:
    // Upper-casing an ASCII text changes only a to z, so an ASCII cell is matched in place
    // without building its upper-case copy; that keeps a search over a million rows fast.
    // One walk over the cell looks for the needle and for a character beyond ASCII, which
    // sends the whole cell to the full upper-casing.
    bool asciiNeedleIn(QStringView cell) const
    {
        const qsizetype size = cell.size();
        const qsizetype lastStart = size - m_needle.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = cell[i].unicode();
            if (c >= 0x80)
                return unicodeContains(cell);
            if ((c == m_first || c == m_firstLower) && i <= lastStart && restMatchesAt(cell, i))
                return true;
        }
        return false;
    }

    bool restMatchesAt(QStringView cell, qsizetype start) const
    {
        for (qsizetype i = 1; i < m_needle.size(); ++i) {
            if (UpperAtoZ(cell[start + i].unicode()) != m_needle[i].unicode())
                return false;
        }
        return true;
    }

    bool unicodeContains(QStringView cell) const { return cell.toString().toUpper().contains(m_needle); }

    QString m_needle;
    bool m_emptyOnly;
    bool m_needleAscii;
    char16_t m_first = 0;
    char16_t m_firstLower = 0;
};

} // namespace

CellRef FindCellContaining(const SnpGrid &grid, const QString &upperText, CellRef from)
{
    const CellMatcher matcher(upperText);
    if (upperText.isEmpty())
        return {};
    const int rowCount = grid.RowCount();
    const int firstColumn = std::max(from.column, 0);
    const int firstRow = std::max(from.row, 1);
    // The order is column by column, but the grid keeps its cells row by row, so a search
    // that walked each column in turn would read the whole grid once per column. One walk
    // down the rows keeps the match that comes first in column order instead: once a match
    // lies in some column, later rows can only do better in the columns before it, and a
    // match in the first column searched cannot be beaten at all.
    CellRef best;
    int columnLimit = grid.ColumnCount();
    for (int row = 1; row < rowCount && columnLimit > firstColumn; ++row) {
        // The first column is searched from firstRow down; the columns after it from row 1.
        const int startColumn = row < firstRow ? firstColumn + 1 : firstColumn;
        for (int column = startColumn; column < columnLimit; ++column) {
            if (matcher.matches(grid.CellView(column, row))) {
                best = {column, row};
                columnLimit = column;
                break;
            }
        }
    }
    return best;
}

std::vector<int> RowsWithCellContaining(const SnpGrid &grid, const QString &upperText)
{
    const CellMatcher matcher(upperText);
    std::vector<int> rows;
    if (upperText.isEmpty())
        return rows;
    const int columnCount = grid.ColumnCount();
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (matcher.matches(grid.CellView(column, row))) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}
