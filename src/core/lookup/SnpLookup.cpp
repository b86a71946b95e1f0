#include "core/lookup/SnpLookup.h"

#include "core/index/ParallelParts.h"
#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <algorithm>
#include <bitset>
#include <memory>

namespace {

// The distinct keys looked for, each with its position. Most index names are none of them: a
// bit set, small enough to stay in the first-level cache and indexed by a hash of only the
// length and the first and last two code units, turns those away before their whole hash is
// worked out.
class KeyTable
{
public:
    explicit KeyTable(const std::vector<QStringView> &keys)
    {
        m_positions.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            m_filter->set(quickHash(keys[i]));
            m_positions.try_emplace(keys[i], static_cast<int>(i));
        }
    }

    // The position of the key equal to the trimmed text, or -1.
    int find(QStringView text) const
    {
        if (!m_filter->test(quickHash(text)))
            return -1;
        const auto found = m_positions.find(text);
        return found == m_positions.end() ? -1 : found->second;
    }

private:
    static constexpr std::size_t kFilterBits = std::size_t(1) << 16;

    static std::size_t quickHash(QStringView text)
    {
        const qsizetype size = text.size();
        if (size == 0)
            return 0;
        const auto unit = [text](qsizetype i) { return quint64(UpperAtoZ(text[i].unicode())); };
        const quint64 ends = unit(0) | unit(std::min<qsizetype>(1, size - 1)) << 16
                             | unit(std::max<qsizetype>(size - 2, 0)) << 32 | unit(size - 1) << 48;
        return static_cast<std::size_t>(((ends ^ quint64(size)) * 0x9E3779B97F4A7C15ull) >> 48);
    }

    SnpNameMap<int> m_positions;
    std::unique_ptr<std::bitset<kFilterBits>> m_filter = std::make_unique<std::bitset<kFilterBits>>();
};

// Calls found(part) for each trimmed, non-empty part of an Other Names cell.
template <typename Found>
void forEachOtherName(QStringView cell, Found found)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= cell.size(); ++i) {
        if (i < cell.size() && cell[i] != u';' && cell[i] != u',')
            continue;
        const QStringView part = TrimControls(cell.mid(start, i - start));
        if (!part.isEmpty())
            found(part);
        start = i + 1;
    }
}

// Fewer rows than this are searched on one thread.
constexpr int kRowsPerPart = 8192;

// For each key of the table, the first data row, in index order, for which visit(row, found)
// calls found(text) with a text the table holds; 0 where there is none. The rows are searched
// in parts on every core, each part as far as it has found every key; the first part that
// found a key gives its row.
template <typename Visit>
std::vector<int> firstRowsOf(const SnpGrid &grid, const KeyTable &table, std::size_t keyCount, Visit visit)
{
    const int dataRows = grid.RowCount() - 1;
    const int parts = std::clamp(dataRows / kRowsPerPart, 1, CoreCount());
    std::vector<std::vector<int>> partRows(static_cast<std::size_t>(parts), std::vector<int>(keyCount, 0));
    RunParts(parts, [&](int part, int) {
        std::vector<int> &rows = partRows[static_cast<std::size_t>(part)];
        std::size_t missing = keyCount;
        const int end = 1 + static_cast<int>(qint64(dataRows) * (part + 1) / parts);
        for (int row = 1 + static_cast<int>(qint64(dataRows) * part / parts); row < end && missing > 0; ++row) {
            visit(row, [&](QStringView text) {
                const int key = table.find(text);
                if (key >= 0 && rows[key] == 0) {
                    rows[key] = row;
                    --missing;
                }
            });
        }
    });
    std::vector<int> firstRows(keyCount, 0);
    for (const std::vector<int> &rows : partRows) {
        for (std::size_t key = 0; key < keyCount; ++key) {
            if (firstRows[key] == 0)
                firstRows[key] = rows[key];
        }
    }
    return firstRows;
}

} // namespace

std::vector<SnpMatch> LookUpSnps(const SnpGrid &indexGrid, const QStringList &names)
{
    // Names that are equal under the lookup's rule share one key and one answer, and each key
    // is looked up once, however often its name comes.
    std::vector<QStringView> keys;
    std::vector<int> keyOfName;
    {
        SnpNameMap<int> keyOfText;
        keyOfText.reserve(std::size_t(names.size()));
        for (const QString &name : names) {
            const QStringView trimmed = TrimControls(name);
            const auto [key, isNew] = keyOfText.try_emplace(trimmed, static_cast<int>(keys.size()));
            if (isNew)
                keys.push_back(trimmed);
            keyOfName.push_back(key->second);
        }
    }

    // The SNP cells first: most lists hold only SNP names, and a pass over one column is the
    // cheaper. The Other Names are read in a second pass, and only when some name is missing.
    const std::vector<int> snpRow = firstRowsOf(indexGrid, KeyTable(keys), keys.size(), [&indexGrid](int row, auto found) {
        found(TrimControls(indexGrid.CellView(SnpColumn::Snp, row)));
    });
    std::vector<int> otherNameRow(keys.size(), 0);
    std::vector<QStringView> pending;
    std::vector<int> keyOfPending;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (snpRow[key] == 0) {
            pending.push_back(keys[key]);
            keyOfPending.push_back(static_cast<int>(key));
        }
    }
    if (!pending.empty()) {
        const std::vector<int> pendingRow = firstRowsOf(indexGrid, KeyTable(pending), pending.size(), [&indexGrid](int row, auto found) {
            forEachOtherName(indexGrid.CellView(SnpColumn::OtherNames, row), found);
        });
        for (std::size_t i = 0; i < pending.size(); ++i)
            otherNameRow[keyOfPending[i]] = pendingRow[i];
    }
    std::vector<SnpMatch> keyMatches(keys.size());
    for (std::size_t key = 0; key < keys.size(); ++key)
        keyMatches[key] = snpRow[key] > 0 ? SnpMatch{snpRow[key], false} : SnpMatch{otherNameRow[key], otherNameRow[key] > 0};

    std::vector<SnpMatch> matches;
    matches.reserve(names.size());
    for (const int key : keyOfName)
        matches.push_back(keyMatches[key]);
    return matches;
}
