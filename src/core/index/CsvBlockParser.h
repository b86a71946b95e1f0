#pragma once

#include "core/index/CellStore.h"
#include "core/index/CsvFieldSplitter.h"
#include "core/index/RowEdit.h"

#include <QString>
#include <QStringDecoder>

#include <functional>
#include <limits>
#include <vector>

// Where the rows of a stretch of lines go.
struct RowTarget
{
    char16_t *store = nullptr;
    // Without it, each row's text is written at the offset of its line. With it, each line
    // is finished first (its fields edited, or the line dropped) and the rows are written one
    // after the other from regionStart, as far as regionEnd; those that do not fit are set
    // aside. Called on several threads at once.
    const std::function<void(RowEdit &edit)> *finish = nullptr;
    // With finish: the lines that start before this offset of the text are left out.
    qint64 keepFrom = 0;
    qint64 regionStart = 0;
    qint64 regionEnd = 0;
    // The load's memory budget: a line whose fields alone would take half of it is refused
    // (GridFullError) before they are split.
    qsizetype memoryBudget = std::numeric_limits<qsizetype>::max();
};

// The rows that a stretch of whole lines makes. Each row's text is written into the store's
// buffer at the offset of its line, where it always fits: a line's text never holds more
// characters than the line has bytes (or units), except where vertical tabs become CR LF;
// such a row is set aside, to be placed at the end of the buffer once all lines are in.
struct ParsedLines
{
    struct WideList
    {
        quint32 firstSpan = 0;
        quint32 count = 0;
    };
    struct SetAside
    {
        std::size_t row = 0;   // in rows
        CellStore::Row layout; // a narrow row, its start an offset in text
        int wideList = -1;     // a wide row's spans, offsets in text
    };

    // Narrow rows with their place in the buffer; a wide row's record holds the index of its
    // entry in wideLists; a row set aside is an empty record until placed.
    CellStore::Rows rows;
    std::vector<WideList> wideLists;
    std::vector<CellStore::Span> wideSpans;
    std::vector<char16_t> text;
    std::vector<SetAside> setAside;
    // With finishing: the rows not set aside take units [placedFrom, placedTo) of the buffer.
    qint64 placedFrom = 0;
    qint64 placedTo = 0;
    int widestLine = 0;
    // The bytes were not valid UTF-8.
    bool invalid = false;
};

// Splits lines into fields and writes their texts, decoding as it goes. Unit is char for the
// bytes of a UTF-8 file (bytes beyond ASCII are decoded as UTF-8, and any that are not valid
// UTF-8 stop the parse with `invalid` set) or char16_t for decoded text.
//
// Most lines need nothing but splitting at the delimiter, and are copied sixteen bytes at a
// time, each field over the delimiter before it. A line with a
// quote at the start of a field or with a vertical tab goes through CsvFieldSplitter, which
// holds the rules of the whole format.
template<typename Unit>
class CsvBlockParser
{
public:
    explicit CsvBlockParser(QChar delimiter);

    // Parses the lines of units[0, count): the stretch begins at the start of a line and ends
    // after a line break or at the end of the text. Its first unit lies at offset `origin`
    // of the text.
    void parse(const Unit *units, qint64 count, qint64 origin, const RowTarget &target, ParsedLines &out);

private:
    // Parses the line at lineStart by the full rules; returns where the next line starts.
    qint64 parseWholeLine(const Unit *units, qint64 count, qint64 lineStart, qint64 origin, const RowTarget &target,
                          ParsedLines &out);
    // Finishes a line of these fields (see RowTarget) and places its row.
    void finishLine(const QStringView *fields, int count, qint64 lineOffset, const RowTarget &target, ParsedLines &out);
    // Sets aside a row whose text is laid out at the end of out.text.
    void setAside(CellStore::Row layout, ParsedLines &out);
    // Decodes a run of bytes beyond ASCII to `to`; returns the characters written, or -1
    // when the bytes are not valid UTF-8.
    qint64 decodeRun(const char *bytes, qint64 length, char16_t *to);
    void placeRow(qint64 lineStart, qint64 length, qint64 origin, ParsedLines &out);

    char16_t m_delimiter;
    CsvFieldSplitter m_splitter;
    // Throws GridFullError when a line of this many fields would take half the budget.
    void checkFields(qint64 fields, const RowTarget &target) const;

    // End of each field of the line being parsed, counted from the start of its row.
    std::vector<quint32> m_ends;
    QString m_line;
    std::vector<char16_t> m_laidOut;
    QStringDecoder m_utf8;
    std::vector<QChar> m_decoded;
    // With finishing: the text of the line being parsed, its fields, the edit, and where the
    // next row goes.
    std::vector<char16_t> m_row;
    std::vector<QStringView> m_fields;
    RowEdit m_edit;
    qint64 m_cursor = 0;
};
