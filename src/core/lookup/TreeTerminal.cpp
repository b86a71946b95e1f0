/*
 * Chooses the terminal haplogroup among tree nodes. Each result is placed at its SNP row's node,
 * and every node holding a positive becomes a candidate scored by its standing. The best-standing
 * candidates that lie above no other best one become the terminal, or the ambiguous branches. Each
 * placed result is then filed on the path or among the conflicts of those branches.
 */
#include "core/lookup/TreeTerminal.h"

#include "core/lookup/IndexTree.h"

#include <algorithm>
#include <set>

namespace {

// A result that has a place in the tree.
struct PlacedResult
{
    // position is the index in the list of results; node is the tree node of its SNP's row.
    int position = 0;
    int node = IndexTree::kNoNode;
    bool positive = true;
    // The first mention of its SNP in the list; later ones do not count again.
    bool firstMention = true;
};

struct Standing
{
    int node = IndexTree::kNoNode;
    int value = 0;
};

// True when node lies on the candidate's path to the root, that is, when the candidate lies at or
// below it.
bool onPathOf(const IndexTree &tree, int node, int candidate)
{
    return tree.IsAtOrBelow(candidate, node);
}

// Whether the result speaks against the candidate: a positive off its path and not below
// it, or a negative on its path.
bool conflictsWith(const IndexTree &tree, const PlacedResult &result, int candidate)
{
    if (!result.positive)
        return onPathOf(tree, result.node, candidate);
    return !onPathOf(tree, result.node, candidate) && !tree.IsAtOrBelow(result.node, candidate);
}

int standingOf(const IndexTree &tree, const std::vector<PlacedResult> &placed, int candidate)
{
    int value = 0;
    for (const PlacedResult &result : placed) {
        if (!result.firstMention)
            continue;
        if (result.positive && onPathOf(tree, result.node, candidate))
            ++value;
        else if (conflictsWith(tree, result, candidate))
            --value;
    }
    return value;
}

// The best candidates: the highest standing, less those above another of them.
std::vector<int> bestCandidates(const IndexTree &tree, const std::vector<PlacedResult> &placed)
{
    // Every node with a positive is a candidate once, repeated mentions included.
    std::set<int> candidates;
    for (const PlacedResult &result : placed) {
        if (result.positive)
            candidates.insert(result.node);
    }
    std::vector<Standing> standings;
    for (const int candidate : candidates)
        standings.push_back({candidate, standingOf(tree, placed, candidate)});
    if (standings.empty())
        return {};
    const int best = std::max_element(standings.begin(), standings.end(), [](const Standing &a, const Standing &b) {
                         return a.value < b.value;
                     })->value;
    std::vector<int> tied;
    for (const Standing &standing : standings) {
        if (standing.value == best)
            tied.push_back(standing.node);
    }
    std::vector<int> deepest;
    // A tied node is dropped when another tied node lies below it, so each branch keeps only its
    // deepest; tied nodes on separate branches all stay.
    for (const int node : tied) {
        const bool above = std::any_of(tied.begin(), tied.end(),
                                       [&](int other) { return other != node && tree.IsAtOrBelow(other, node); });
        if (!above)
            deepest.push_back(node);
    }
    return deepest;
}

} // namespace

TerminalVerdict FindTerminalInTree(const IndexTree &tree, const std::vector<ResolvedResult> &results)
{
    TerminalVerdict verdict;
    std::vector<PlacedResult> placed;
    std::set<int> seenRows;
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        const ResolvedResult &result = results[i];
        // Unknown and unplaced results never enter placed, so they neither score nor appear on the
        // path or among the conflicts.
        if (result.row <= 0) {
            verdict.unknown.push_back(i);
            continue;
        }
        const int node = tree.NodeOfRow(result.row);
        if (node == IndexTree::kNoNode || tree.RowIsAnnotated(result.row)) {
            verdict.unplaced.push_back(i);
            continue;
        }
        // firstMention is true only for the first placed result of each row.
        placed.push_back({i, node, result.positive, seenRows.insert(result.row).second});
    }

    std::vector<int> branches = bestCandidates(tree, placed);
    if (branches.empty())
        return verdict;
    // Sorting by Order lists the ambiguous branches in the tree's order.
    std::sort(branches.begin(), branches.end(), [&tree](int a, int b) { return tree.Order(a) < tree.Order(b); });
    if (branches.size() == 1)
        verdict.terminal = tree.Name(branches.front());
    else
        for (const int node : branches)
            verdict.ambiguous.append(tree.Name(node));

    std::vector<std::pair<int, int>> pathByDepth;
    // Every placed result is filed here, later mentions of a SNP included; a negative off every
    // branch's path goes nowhere.
    for (const PlacedResult &result : placed) {
        const auto onSomePath = [&](int branch) { return onPathOf(tree, result.node, branch); };
        const bool onPath = std::any_of(branches.begin(), branches.end(), onSomePath);
        if (result.positive && onPath)
            pathByDepth.push_back({tree.Depth(result.node), result.position});
        else if (result.positive || onPath)
            verdict.conflicts.push_back(result.position);
    }
    std::stable_sort(pathByDepth.begin(), pathByDepth.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[depth, position] : pathByDepth)
        verdict.path.push_back(position);
    return verdict;
}
