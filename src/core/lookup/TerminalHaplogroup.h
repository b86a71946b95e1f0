#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A test result with what the index says about its SNP.
struct ResolvedResult
{
    bool positive = true;
    // The SNP's row in the index; 0 when the name was not found.
    int row = 0;
    QString haplogroup;
};

// What a list of test results says about the tester's place in the tree. Every list holds
// positions in the list of results.
struct TerminalVerdict
{
    // The terminal haplogroup; null when no positive result was found in the index, or
    // when the results point to several branches alike.
    QString terminal;
    // Those branches, when the results point to several alike: their haplogroups in the
    // tree's order. Empty otherwise.
    QStringList ambiguous;
    // The positive results whose haplogroup lies at or above the terminal one, root first
    // (fewer levels first), equal depths in list order.
    std::vector<int> path;
    // In list order: the positive results off that path and the negative results at or above
    // the terminal haplogroup.
    std::vector<int> conflicts;
    // In list order: the results whose name was not found.
    std::vector<int> unknown;
    // In list order: the results whose SNP is filed under an annotated haplogroup ("R1b
    // (Investigation)") or under none, and so has no place in the tree.
    std::vector<int> unplaced;
};

// The terminal haplogroup of a list of results read from the haplogroup names alone: of the haplogroups of the positive results,
// the one with the most positive SNPs at or above it in the tree (see LiesAtOrBelow), a SNP
// listed twice counting once; ties go to the deeper haplogroup (more levels), then to the
// first in code-unit order.
TerminalVerdict FindTerminal(const std::vector<ResolvedResult> &results);
