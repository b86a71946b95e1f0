/*
 * Holds a fixed table of limits keyed by data set and measure name, searched by TargetFor with
 * exact, case-sensitive matches. The first matching entry's limit is returned, and a pair absent
 * from the table gets no target.
 */
#include "Targets.h"

#include <array>

namespace {

struct Target
{
    const char16_t *dataset;
    const char16_t *measure;
    // Compared with a row's best figure in whatever unit that row reports, so milliseconds for
    // timings and megabytes for memory.
    double limit;
};

// The count in the type must match the entries listed; more initializers than the count do not
// compile.
constexpr std::array<Target, 31> kTargets = {{
    {u"100k", u"load + clean", 60},
    {u"1m", u"load + clean", 100},
    {u"1m", u"peak memory", 160},
    {u"bundled", u"start-up to paint", 50},
    {u"1m", u"start-up to paint", 150},
    {u"1m", u"DoIt broad M343", 15},
    {u"1m", u"DoIt narrow L1234", 2},
    {u"1m", u"Find, no match", 25},
    {u"1m", u"F3, no match", 25},
    // The window must not stay frozen for a second while it loads, however large the index.
    {u"bundled", u"Open, longest stall", 1000},
    {u"100k", u"Open, longest stall", 1000},
    {u"1m", u"Open, longest stall", 1000},
    {u"5m", u"Open, longest stall", 1000},
    {u"bundled", u"PDF 1,000 rows", 60},
    {u"1m", u"PDF 1,000 rows", 60},
    {u"bundled", u"PDF whole index", 1500},
    {u"1m", u"PDF peak memory", 200},
    {u"1m", u"cli terminal 500", 10},
    {u"1m", u"cli diff", 1000},
    {u"bundled", u"tree build", 30},
    {u"1m", u"tree build", 150},
    {u"1m", u"tree terminal 500", 10},
    {u"1m", u"tree panel open", 50},
    {u"1m", u"tree panel expand to L1234", 5},
    {u"1m", u"peak memory, tree panel shown", 175},
    {u"1m", u"Compare With, shown", 1000},
    {u"1m", u"compare filter R1b", 30},
    {u"1m", u"Compare With unrelated, shown", 1000},
    {u"1m", u"compare filter R1b unrelated", 30},
    // Like File | Open, a comparison never keeps the window frozen for a second.
    {u"1m", u"Compare With, longest stall", 1000},
    {u"1m", u"Compare With unrelated, longest stall", 1000},
}};

} // namespace

std::optional<double> TargetFor(QStringView dataset, QStringView measure)
{
    for (const Target &target : kTargets) {
        // The scan stops at the first match, so a repeated pair would keep its first limit.
        if (dataset == QStringView(target.dataset) && measure == QStringView(target.measure))
            return target.limit;
    }
    return std::nullopt;
}
