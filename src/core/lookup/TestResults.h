#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One entry of a list of test results: a SNP name and whether the test was positive.
struct TestResult
{
    QString name;
    bool positive = true;
};

struct ParsedTestResults
{
    std::vector<TestResult> results;
    // Why the list cannot be read; empty when it can.
    QString error;
};

// Reads a list of test results: names separated by commas, blanks or line ends (any
// character up to U+0020), each optionally followed by "+" (positive, the default) or "-"
// (negative). A sign standing alone belongs to the name before it ("M269 -"), when that name
// has no sign of its own; any other lone sign makes the list unreadable.
ParsedTestResults ParseTestResults(QStringView text);
