#include "SyntheticIndex.h"

#include "Random.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Weighted
{
    std::string_view text;
    int weight;
};

// Top branches of the tree with their share of rows in parts per thousand. "R1b" and
// "R1b (Investigation)" together take about a third, as the broad lookup needs. A branch
// ending in a letter or digit grows deeper; a bracketed one never does.
constexpr std::array<Weighted, 30> kBranches = {{
    {"R1b", 305}, {"R1b (Investigation)", 30}, {"R1a", 55}, {"R", 5},
    {"I1", 25}, {"I2", 35}, {"I (Investigation)", 5},
    {"J1", 25}, {"J2", 50}, {"J (Investigation)", 5},
    {"E1b", 60}, {"E1a", 25}, {"E2", 10},
    {"G2a", 55}, {"G1", 10}, {"G (Investigation)", 40},
    {"H1", 20}, {"H3", 20}, {"L1", 10}, {"T1", 10},
    {"N1", 25}, {"O1", 30}, {"O2", 35}, {"Q1", 40},
    {"C1", 20}, {"C2", 15}, {"D1", 15}, {"A1", 10},
    {"BT", 5}, {"CT", 5},
}};

// Name families of SNPs with their share of rows in parts per thousand.
constexpr std::array<Weighted, 17> kFamilies = {{
    {"Z", 280}, {"CTS", 100}, {"FGC", 100}, {"PF", 80}, {"M", 70}, {"Y", 80},
    {"L", 50}, {"F", 40}, {"S", 40}, {"BY", 60}, {"P", 20}, {"A", 20},
    {"V", 15}, {"YP", 15}, {"DF", 10}, {"PH", 10}, {"GG", 10},
}};

// Mutations with their share in parts per thousand, transitions the most common.
constexpr std::array<Weighted, 14> kMutations = {{
    {"G->A", 195}, {"C->T", 187}, {"A->G", 125}, {"T->C", 125},
    {"G->T", 62}, {"C->A", 58}, {"C->G", 45}, {"G->C", 44},
    {"A->C", 38}, {"A->T", 37}, {"T->G", 36}, {"T->A", 36},
    {"del->A", 6}, {"ins->del", 6},
}};

struct Anchor
{
    std::string_view name;
    std::string_view haplogroup;
};

constexpr std::array<Anchor, 5> kAnchors = {{
    {SyntheticIndex::kBroadSnp, SyntheticIndex::kBroadHaplogroup},
    {"M269", "R1b1a2"},
    {"L21", "R1b1a2a1a2c"},
    {"U106", "R1b1a2a1a1"},
    {SyntheticIndex::kNarrowSnp, SyntheticIndex::kNarrowHaplogroup},
}};

void appendNumber(QByteArray &out, std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

template <std::size_t N>
std::size_t pickIndex(Random &random, const std::array<Weighted, N> &table)
{
    int draw = static_cast<int>(random.Between(0, 999));
    for (std::size_t i = 0; i < N; ++i) {
        if (draw < table[i].weight)
            return i;
        draw -= table[i].weight;
    }
    return N - 1;
}

template <std::size_t N>
std::string_view pick(Random &random, const std::array<Weighted, N> &table)
{
    return table[pickIndex(random, table)].text;
}

class LineWriter
{
public:
    LineWriter(const QString &path, int snpLines, std::uint64_t seed)
        : m_file(path), m_random(seed), m_counters(kFamilies.size(), 0)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                     + m_file.errorString().toStdString());
        m_buffer.reserve(kFlushBytes + 4096);
        for (std::size_t i = 0; i < kAnchors.size(); ++i)
            m_anchorRows.push_back(static_cast<int>((i + 1) * snpLines / (kAnchors.size() + 1)));
        m_nodes.resize(std::max(snpLines / kSnpsPerNode, 1));
        for (std::string &node : m_nodes)
            node = treeNode();
    }

    void Run(int snpLines)
    {
        // The real index begins with a UTF-8 byte-order mark and a quoted note.
        m_buffer.append("\xEF\xBB\xBF\"NOTE: Synthetic Y-DNA SNP index of ");
        m_buffer.append(QByteArray::number(snpLines));
        m_buffer.append(" SNPs, for measuring KELV\",,,,,\r\n");
        m_buffer.append("Name,Subgroup Name,Alternate Names,rs numbers,Build 37 Number,Mutation Info\r\n");
        std::size_t nextAnchor = 0;
        for (int row = 0; row < snpLines; ++row) {
            if (nextAnchor < kAnchors.size() && row == m_anchorRows[nextAnchor]) {
                writeRow(kAnchors[nextAnchor].name, kAnchors[nextAnchor].haplogroup);
                ++nextAnchor;
            } else {
                writeRow(nextName(), haplogroup());
            }
            if (m_buffer.size() >= kFlushBytes)
                flush();
        }
        flush();
        if (!m_file.flush())
            throw std::runtime_error("cannot write " + m_file.fileName().toStdString());
    }

private:
    static constexpr qsizetype kFlushBytes = 1 << 20;
    static constexpr int kSnpsPerNode = 10;

    // Each family counts up with small gaps, so names never repeat; an anchor's name is
    // skipped when its family reaches it.
    std::string_view nextName()
    {
        while (true) {
            const std::size_t family = pickIndex(m_random, kFamilies);
            m_counters[family] += static_cast<int>(m_random.Between(1, 3));
            m_name.assign(kFamilies[family].text);
            m_name.append(std::to_string(m_counters[family]));
            bool isAnchor = false;
            for (const Anchor &anchor : kAnchors)
                isAnchor = isAnchor || anchor.name == m_name;
            if (!isAnchor)
                return m_name;
        }
    }

    // A walk down the tree: below a top branch, digits and letters alternate as in ISOGG
    // names (R1b1a2a1a2c...), low ones far more often, so that nodes crowd into shared
    // subtrees as real ones do.
    std::string treeNode()
    {
        const std::string_view branch = pick(m_random, kBranches);
        std::string node(branch);
        if (branch.back() == ')' || branch == "BT" || branch == "CT")
            return node;
        const int depth = static_cast<int>(m_random.Between(0, branch.rfind("R1b", 0) == 0 ? 14 : 9));
        bool digitNext = branch.back() >= 'a';
        for (int step = 0; step < depth; ++step) {
            node.push_back(digitNext ? static_cast<char>('1' + m_random.Geometric(8))
                                     : static_cast<char>('a' + m_random.Geometric(7)));
            digitNext = !digitNext;
        }
        return node;
    }

    // Real nodes carry about ten SNPs each, so rows draw from a pool of a tenth as many
    // nodes; now and then a haplogroup is missing or has a stray blank after it.
    std::string_view haplogroup()
    {
        if (m_random.PerMille(1))
            return {};
        m_haplogroup = m_nodes[static_cast<std::size_t>(
            m_random.Between(0, static_cast<std::int64_t>(m_nodes.size()) - 1))];
        if (m_random.PerMille(2))
            m_haplogroup.push_back(' ');
        return m_haplogroup;
    }

    void writeOtherNames()
    {
        if (!m_random.PerMille(360))
            return;
        const int count = 1 + m_random.Geometric(3);
        // A few files list other names with commas, which the writer then quotes.
        const bool quoted = count > 1 && m_random.PerMille(100);
        if (quoted)
            m_buffer.append('"');
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                m_buffer.append(quoted ? ", " : "; ");
            const std::string_view family = pick(m_random, kFamilies);
            m_buffer.append(family.data(), static_cast<qsizetype>(family.size()));
            appendNumber(m_buffer, m_random.Between(1, 60000));
        }
        if (quoted)
            m_buffer.append('"');
    }

    void writeLocation()
    {
        if (m_random.PerMille(1))
            return;
        const std::int64_t position = m_random.Between(2650000, 28800000);
        appendNumber(m_buffer, position);
        if (m_random.PerMille(20)) {
            m_buffer.append("..");
            appendNumber(m_buffer, position + m_random.Between(1, 5000));
        }
    }

    void writeRow(std::string_view name, std::string_view haplogroup)
    {
        m_buffer.append(name.data(), static_cast<qsizetype>(name.size()));
        m_buffer.append(',');
        m_buffer.append(haplogroup.data(), static_cast<qsizetype>(haplogroup.size()));
        m_buffer.append(',');
        writeOtherNames();
        m_buffer.append(',');
        if (m_random.PerMille(70)) {
            m_buffer.append("rs");
            appendNumber(m_buffer, m_random.Between(2000000, 800000000));
        }
        m_buffer.append(',');
        writeLocation();
        m_buffer.append(',');
        if (!m_random.PerMille(1)) {
            const std::string_view mutation = pick(m_random, kMutations);
            m_buffer.append(mutation.data(), static_cast<qsizetype>(mutation.size()));
        }
        m_buffer.append("\r\n");
    }

    void flush()
    {
        if (m_file.write(m_buffer) != m_buffer.size())
            throw std::runtime_error("cannot write " + m_file.fileName().toStdString() + ": "
                                     + m_file.errorString().toStdString());
        m_buffer.clear();
    }

    QFile m_file;
    Random m_random;
    std::vector<int> m_counters;
    std::vector<int> m_anchorRows;
    QByteArray m_buffer;
    std::vector<std::string> m_nodes;
    std::string m_name;
    std::string m_haplogroup;
};

} // namespace

void SyntheticIndex::Write(const QString &path, int snpLines, std::uint64_t seed)
{
    LineWriter writer(path, snpLines, seed);
    writer.Run(snpLines);
}
