#include "Targets.h"

#include <array>

namespace {

struct Target
{
    const char16_t *dataset;
    const char16_t *measure;
    double limit;
};

constexpr std::array<Target, 3> kTargets = {{
    {u"100k", u"load + clean", 60},
    {u"1m", u"load + clean", 600},
    {u"1m", u"peak memory", 300},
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
