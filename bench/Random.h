#pragma once

#include <cstdint>

// A small seeded generator (SplitMix64) with its own draws, so that the generated index
// files are byte for byte the same on every machine and with every standard library.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included.
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<std::int64_t>(Next() % span);
    }

    // True with the given chance, in parts per thousand.
    bool PerMille(int chance) { return static_cast<int>(Next() % 1000) < chance; }

    // 0 with chance 1/2, 1 with chance 1/4 and so on, capped at limit.
    int Geometric(int limit)
    {
        int value = 0;
        while (value < limit && (Next() & 1))
            ++value;
        return value;
    }

private:
    std::uint64_t m_state;
};
