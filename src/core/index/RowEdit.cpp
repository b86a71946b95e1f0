/*
 * Holds one row's edit from begin() to layout, and is reused from row to row: begin() clears the
 * last row's marks, set() and buffer() give new texts, and narrowLength() fixes the final texts
 * that layOutNarrow() then writes, so it must run first.
 */
#include "core/index/RowEdit.h"

#include <algorithm>


void RowEdit::begin(const QStringView *fields, int count)
{
    m_fields = fields;
    m_fieldCount = count;
    m_dropped = false;
    m_setCount = 0;
    std::fill(std::begin(m_isSet), std::end(m_isSet), false);
}

void RowEdit::set(int column, QStringView text)
{
    Q_ASSERT(column >= 0 && column < CellStore::kNarrowFields);
    m_texts[column] = text;
    m_isSet[column] = true;
    m_setCount = std::max(m_setCount, column + 1);
}

QString &RowEdit::buffer(int column)
{
    if (m_buffers.size() <= std::size_t(column))
        m_buffers.resize(std::size_t(column) + 1);
    QString &buffer = m_buffers[std::size_t(column)];
    // Emptied but not freed, so a buffer keeps its room for the next row.
    buffer.resize(0);
    return buffer;
}

int RowEdit::resultCount() const
{
    int count = std::max(m_fieldCount, m_setCount);
    // Trailing empty fields are cut, set or not: fields "A", "B" with set(1, "") give a count of
    // 1.
    while (count > 0 && result(count - 1).isEmpty())
        --count;
    return count;
}

qsizetype RowEdit::narrowLength()
{
    m_resultCount = resultCount();
    if (m_resultCount > CellStore::kNarrowFields)
        return -1;
    for (int column = 0; column < m_resultCount; ++column)
        m_results[column] = result(column);
    return CellStore::narrowLength(m_results, m_resultCount);
}
