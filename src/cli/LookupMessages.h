#pragma once

#include "core/lookup/SnpLookup.h"

#include <QStringList>

#include <vector>

class SnpGrid;
struct CommandOutput;

// Tells on standard error which names were found through their other names ("S116: other
// name of P312") and which were not found at all ("M999: not found"); a name not found makes
// the exit status 1.
void ReportLookups(const QStringList &names, const std::vector<SnpMatch> &matches, const SnpGrid &indexGrid,
                   CommandOutput &output);
