#include "lookup/CellSearch.h"

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Upper-casing an ASCII text changes only a to z, so an ASCII cell can be matched in place
// without building its upper-case copy; that keeps a search over a million rows fast.
bool asciiContainsUpper(QStringView cell, QStringView upperNeedle)
{
    const qsizetype n = upperNeedle.size();
    for (qsizetype start = 0; start + n <= cell.size(); ++start) {
        qsizetype i = 0;
        while (i < n && asciiUpper(cell[start + i].unicode()) == upperNeedle[i].unicode())
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

class CellMatcher
{
public:
    explicit CellMatcher(const QString &upperText)
        : m_needle(upperText),
          m_emptyOnly(upperText == QLatin1String("\"\"")),
          m_needleAscii(isAscii(upperText))
    {
    }

    bool matches(QStringView cell) const
    {
        if (m_emptyOnly)
            return cell.isEmpty();
        if (m_needle.isEmpty() || cell.isEmpty())
            return false;
        if (isAscii(cell))
            return m_needleAscii && asciiContainsUpper(cell, m_needle);
        return cell.toString().toUpper().contains(m_needle);
    }

private:
    QString m_needle;
    bool m_emptyOnly;
    bool m_needleAscii;
};

} // namespace

CellRef FindCellContaining(const SnpGrid &grid, const QString &upperText, CellRef from)
{
    const CellMatcher matcher(upperText);
    if (upperText.isEmpty())
        return {};
    const int rowCount = grid.RowCount();
    for (int column = std::max(from.column, 0); column < grid.ColumnCount(); ++column) {
        const int firstRow = column == from.column ? std::max(from.row, 1) : 1;
        for (int row = firstRow; row < rowCount; ++row) {
            if (matcher.matches(grid.CellView(column, row)))
                return {column, row};
        }
    }
    return {};
}
