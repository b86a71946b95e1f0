#pragma once

#include "core/index/CellStore.h"

#include <QString>
#include <QStringView>

#include <vector>

// One row while a pass rewrites it (CellStore::rewriteRows, or a load that normalises its
// lines as it splits them): the row's fields as they were, the new texts given to some of its
// first six columns, or its removal. Fields that are not set keep their texts.
class RowEdit
{
public:
    // Starts on a row with these fields; they must stay valid until the row is laid out.
    void begin(const QStringView *fields, int count);

    QStringView field(int column) const { return column < m_fieldCount ? m_fields[column] : QStringView(); }
    // The text must stay valid until the row is laid out: a field of the row, or a buffer().
    void set(int column, QStringView text);
    // A buffer kept from row to row for building the text of one column; empty when handed out.
    QString &buffer(int column);
    // Removes the row.
    void drop() { m_dropped = true; }
    bool dropped() const { return m_dropped; }

    // The row after the edit: its fields up to the last that is not empty, and their texts.
    int resultCount() const;
    QStringView result(int column) const
    {
        return column < CellStore::kNarrowFields && m_isSet[column] ? m_texts[column] : field(column);
    }
    // The characters of the row laid out narrow (its fields one after the other), or -1 when
    // the row cannot be narrow.
    qsizetype narrowLength();
    // Writes the row laid out narrow at `to` and returns its record, with start 0. Only after
    // narrowLength() has given a length.
    CellStore::Row layOutNarrow(char16_t *to) const { return CellStore::layOutNarrow(m_results, m_resultCount, to); }

private:
    const QStringView *m_fields = nullptr;
    int m_fieldCount = 0;
    bool m_dropped = false;
    int m_setCount = 0;
    QStringView m_texts[CellStore::kNarrowFields];
    bool m_isSet[CellStore::kNarrowFields] = {};
    std::vector<QString> m_buffers;
    // The texts of the row after the edit, when it can be narrow, as narrowLength() found them.
    QStringView m_results[CellStore::kNarrowFields];
    int m_resultCount = 0;
};
