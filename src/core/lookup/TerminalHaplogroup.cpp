/*
 * Picks a terminal haplogroup from the haplogroup names alone. Positive results are first counted
 * per haplogroup. Each haplogroup is then scored by the counts of every haplogroup it lies at or
 * below, and the best score becomes the terminal. FindTerminal then files each result as unknown,
 * on the path or in conflicts against that terminal, and orders the path by the number of name
 * levels.
 */
#include "core/lookup/TerminalHaplogroup.h"

#include "core/lookup/HaplogroupTree.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

struct Candidate
{
    QString haplogroup;
    int support = 0;
    qsizetype depth = 0;

    // Ranks candidates by more support, then more levels, then the smaller name in QString's
    // code-unit order, so ties never depend on the order in which haplogroups are visited.
    bool betterThan(const Candidate &other) const
    {
        if (support != other.support)
            return support > other.support;
        if (depth != other.depth)
            return depth > other.depth;
        return haplogroup < other.haplogroup;
    }
};

// How many distinct positive SNPs each haplogroup of a positive result holds.
std::map<QString, int> positiveSnpsByHaplogroup(const std::vector<ResolvedResult> &results)
{
    std::map<QString, int> counts;
    std::set<int> seen;
    for (const ResolvedResult &result : results) {
        // Only SNPs found in the index count, and a row counts once, for the haplogroup of its
        // first positive mention.
        if (result.positive && result.row > 0 && seen.insert(result.row).second)
            ++counts[result.haplogroup];
    }
    return counts;
}

QString chooseTerminal(const std::map<QString, int> &counts)
{
    std::optional<Candidate> best;
    for (const auto &[haplogroup, count] : counts) {
        Candidate candidate{haplogroup, 0, HaplogroupLevels(haplogroup).size()};
        // Support sums the counts of each haplogroup that LiesAtOrBelow places this one under.
        // With counts R: 2 and R1b: 1, R1b's support is 3 if it lies at or below both R and
        // itself.
        for (const auto &[upper, upperCount] : counts) {
            if (LiesAtOrBelow(haplogroup, upper))
                candidate.support += upperCount;
        }
        if (!best || candidate.betterThan(*best))
            best = candidate;
    }
    return best ? best->haplogroup : QString();
}

} // namespace

TerminalVerdict FindTerminal(const std::vector<ResolvedResult> &results)
{
    TerminalVerdict verdict;
    verdict.terminal = chooseTerminal(positiveSnpsByHaplogroup(results));
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        const ResolvedResult &result = results[i];
        // Unfound results are listed whether or not a terminal was found; without a terminal, no
        // result goes on the path or into conflicts.
        if (result.row <= 0) {
            verdict.unknown.push_back(i);
            continue;
        }
        if (verdict.terminal.isNull())
            continue;
        const bool onPath = LiesAtOrBelow(verdict.terminal, result.haplogroup);
        // A negative result off the path goes nowhere.
        if (result.positive && onPath)
            verdict.path.push_back(i);
        else if (result.positive || onPath)
            verdict.conflicts.push_back(i);
    }
    std::vector<std::pair<qsizetype, int>> byDepth;
    for (const int i : verdict.path)
        byDepth.push_back({HaplogroupLevels(results[i].haplogroup).size(), i});
    // A stable sort on the level count puts the root first and keeps list order among equal
    // depths.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < byDepth.size(); ++i)
        verdict.path[i] = byDepth[i].second;
    return verdict;
}
