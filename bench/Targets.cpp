#include "Targets.h"

#include <array>

namespace {

struct Target
{
    const char16_t *dataset;
    const char16_t *measure;
    double limit;
};

constexpr std::array<Target, 12> kTargets = {{
    {u"100k", u"load + clean", 60},
    {u"1m", u"load + clean", 600},
    {u"1m", u"peak memory", 300},
    {u"bundled", u"start-up to paint", 250},
    {u"1m", u"DoIt broad M343", 100},
    {u"1m", u"Find, no match", 100},
    {u"1m", u"F3, no match", 100},
    {u"bundled", u"PDF 1,000 rows", 300},
    {u"1m", u"PDF 1,000 rows", 300},
    {u"1m", u"PDF peak memory", 300},
    {u"1m", u"cli terminal 500", 10},
    {u"1m", u"cli diff", 1000},
}};

} // namespace

std::optional<double> TargetFor(QStringView dataset, QStringView measure)
{
    for (const Target &target : kTargets) {
        if (dataset == QStringView(target.dataset) && measure == QStringView(target.measure))
            return target.limit;
    }
    return std::nullopt;
}
