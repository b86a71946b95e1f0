#pragma once

#include <QString>
#include <QStringView>

// Writes one line to standard error. A failure to write it is ignored: there is nowhere left
// to report it.
void PrintMessage(const QString &line);

// An error line: the program's name, a colon and the message.
void PrintError(const QString &message);

// A name as a message shows it, so that the message stays one short line whatever the input
// held: control characters as "?", and a long name cut to its first 60 characters and "...".
QString ShownName(QStringView name);
