#include "RevisedIndex.h"

#include <QFile>

#include <stdexcept>

void WriteRevisedIndex(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + from.toStdString());
    const QList<QByteArray> lines = in.readAll().split('\n');
    QByteArray out;
    QByteArray previousHaplogroup;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const QList<QByteArray> fields = line.split(',');
        if (i < 2 || fields.size() < 2) {
            out += line + '\n';
            continue;
        }
        if (i % 100 == 0) {
            previousHaplogroup = fields[1];
            continue;
        }
        if (i % 50 == 25 && !previousHaplogroup.isEmpty()) {
            QList<QByteArray> moved = fields;
            moved[1] = previousHaplogroup;
            out += moved.join(',') + '\n';
        } else {
            out += line + '\n';
        }
        if (i % 100 == 50)
            out += "NEW" + QByteArray::number(i) + ',' + fields[1] + ",,,,\r\n";
        previousHaplogroup = fields[1];
    }
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + to.toStdString());
}
