#pragma once

#include <QString>

#include <cstdint>

// Writes index files shaped like the ISOGG SNP index, for measuring at sizes the real
// index does not reach: a note line, a title line, then one line per SNP with a name from
// the usual name families (M269, L21, CTS1234, FGC5678...), a haplogroup drawn from a
// tree-like distribution in which the prefix "R1b" begins about a third of the rows,
// sometimes other names (a few of them quoted because they hold a comma), sometimes an
// rs number, a 7 or 8 digit position (now and then a range a..b) and a mutation such as
// T->C. The same size and seed always give the same bytes.
class SyntheticIndex
{
public:
    static constexpr std::uint64_t kSeed = 20150101;

    // Names the generated files hold once each, for lookups: a broad SNP whose haplogroup,
    // R1b, begins about a third of the rows, and a narrow one deep in the J tree.
    static constexpr const char *kBroadSnp = "M343";
    static constexpr const char *kBroadHaplogroup = "R1b";
    static constexpr const char *kNarrowSnp = "L1234";
    static constexpr const char *kNarrowHaplogroup = "J2a1b1a1a2";

    // Throws std::runtime_error when the file cannot be written.
    static void Write(const QString &path, int snpLines, std::uint64_t seed = kSeed);
};
