#pragma once

#include <QString>

// The --help text of a command, or of the whole program for an empty command.
QString HelpText(const QString &command);
