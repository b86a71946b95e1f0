#include "core/text/ClipboardBlock.h"

#include "core/index/SnpGrid.h"

namespace {

constexpr int kClipboardColumns = kSnpColumnCount;

bool opensTag(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return false;
    const char16_t next = text[at + 1].unicode();
    return (next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z') || next == u'/' || next == u'!';
}

// A field that spans lines must be quoted for the receiving program to keep it in one
// cell; its own quotes are doubled so they cannot end the field early.
QString quotedMultiline(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (QChar c : text) {
        if (c == u'\r')
            out.append(u'\n');
        else if (c == u'"')
            out.append(QLatin1String("\"\""));
        else
            out.append(c);
    }
    out.append(u'"');
    return out;
}

// Most cells hold neither a carriage return nor a "<"; one look at each character keeps
// those to a plain append.
bool needsRewriting(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\r' || c == u'<')
            return true;
    }
    return false;
}

} // namespace

void AppendClipboardCell(QString &out, QStringView text)
{
    if (!needsRewriting(text)) {
        out.append(text);
        return;
    }
    QString cell = text.contains(u'\r') ? quotedMultiline(text) : text.toString();
    if (cell.contains(QLatin1String("</")))
        cell = StripMarkupTags(cell);
    out.append(cell);
}

QString StripMarkupTags(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'<' && opensTag(text, i)) {
            qsizetype end = i + 1;
            while (end < text.size() && text[end] != u'>' && text[end] != u'<')
                ++end;
            if (end < text.size() && text[end] == u'>') {
                i = end + 1;
                continue;
            }
        }
        out.append(text[i]);
        ++i;
    }
    return out;
}

QString ClipboardBlock(const SnpGrid &grid)
{
    const int rowCount = grid.RowCount();
    // Sized once, so that a block of millions of characters is not copied again each time
    // it grows: the cells, five tabs and a line end per row.
    qsizetype size = 0;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < kClipboardColumns; ++column)
            size += grid.CellView(column, row).size() + 1;
        size += 1;
    }
    QString block;
    block.reserve(size);
    const bool lineEnds = rowCount > 1;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < kClipboardColumns; ++column) {
            if (column > 0)
                block.append(u'\t');
            AppendClipboardCell(block, grid.CellView(column, row));
        }
        if (lineEnds)
            block.append(QLatin1String("\r\n"));
    }
    return block;
}
