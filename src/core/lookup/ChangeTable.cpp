/*
 * Gives the translated texts of the change table: column titles, kind names and cell texts, counts
 * by kind over chosen rows, and those rows as tab-separated clipboard lines under a title line.
 */
#include "core/lookup/ChangeTable.h"

#include "core/text/ClipboardBlock.h"

#include <QCoreApplication>

namespace {

const char kContext[] = "ChangeTable";

} // namespace

QString ChangeColumnTitle(ChangeColumn column)
{
    switch (column) {
    case ChangeColumn::Change:
        return QCoreApplication::translate(kContext, "Change");
    case ChangeColumn::Snp:
        return QCoreApplication::translate(kContext, "SNP");
    case ChangeColumn::OldHaplogroup:
        return QCoreApplication::translate(kContext, "Old haplogroup");
    case ChangeColumn::NewHaplogroup:
        break;
    }
    // NewHaplogroup, and any value outside the enum, reaches this return after the switch, so
    // every path returns a text.
    return QCoreApplication::translate(kContext, "New haplogroup");
}

QString ChangeKindName(IndexChange::Kind kind)
{
    switch (kind) {
    case IndexChange::Kind::Added:
        return QCoreApplication::translate(kContext, "Added");
    case IndexChange::Kind::Removed:
        return QCoreApplication::translate(kContext, "Removed");
    case IndexChange::Kind::Moved:
        break;
    }
    return QCoreApplication::translate(kContext, "Moved");
}

QString ChangeCellText(const IndexChange &change, ChangeColumn column)
{
    switch (column) {
    case ChangeColumn::Change:
        return ChangeKindName(change.kind);
    case ChangeColumn::Snp:
        return change.snp.toString();
    case ChangeColumn::OldHaplogroup:
        return change.oldHaplogroup.toString();
    case ChangeColumn::NewHaplogroup:
        break;
    }
    return change.newHaplogroup.toString();
}

ChangeCounts CountChanges(const std::vector<IndexChange> &changes, const std::vector<int> &rows)
{
    ChangeCounts counts;
    // A row counts once for each time it appears in rows.
    for (const int row : rows) {
        switch (changes[std::size_t(row)].kind) {
        case IndexChange::Kind::Added:
            ++counts.added;
            break;
        case IndexChange::Kind::Removed:
            ++counts.removed;
            break;
        case IndexChange::Kind::Moved:
            ++counts.moved;
            break;
        }
    }
    return counts;
}

QString ChangesClipboardText(const std::vector<IndexChange> &changes, const std::vector<int> &rows)
{
    // Translated once rather than once per row; indexed by int(kind), so the order here must match
    // the values of IndexChange::Kind.
    const QString kinds[] = {ChangeKindName(IndexChange::Kind::Added), ChangeKindName(IndexChange::Kind::Removed),
                             ChangeKindName(IndexChange::Kind::Moved)};
    QString text;
    const auto appendLine = [&text](const QStringView (&cells)[kChangeColumnCount]) {
        for (int column = 0; column < kChangeColumnCount; ++column) {
            if (column > 0)
                text.append(u'\t');
            // Cells are separated by tabs and each line ends in CR LF.
            AppendClipboardCell(text, cells[column]);
        }
        text.append(QLatin1String("\r\n"));
    };
    QString titles[kChangeColumnCount];
    for (int column = 0; column < kChangeColumnCount; ++column)
        titles[column] = ChangeColumnTitle(ChangeColumn(column));
    // The title line comes first, then one line per entry of rows, in the order given.
    appendLine({titles[0], titles[1], titles[2], titles[3]});
    for (const int row : rows) {
        const IndexChange &change = changes[std::size_t(row)];
        // The kind's name is taken from the table above and the other cells are the change's own
        // views.
        appendLine({kinds[int(change.kind)], change.snp, change.oldHaplogroup, change.newHaplogroup});
    }
    return text;
}
