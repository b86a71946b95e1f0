#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Appends the text as a JSON string: in double quotes, with the double quote, the backslash
// and the control characters escaped.
void AppendJsonString(QString &out, QStringView text);

// Appends a JSON string, or null for a null text.
void AppendJsonStringOrNull(QString &out, const QString &text);

// Appends the texts as a JSON array of strings, on one line.
void AppendJsonStringArray(QString &out, const QStringList &items);
