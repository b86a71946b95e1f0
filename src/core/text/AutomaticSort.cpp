#include "core/text/AutomaticSort.h"

#include "core/text/AutomaticCompare.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr qsizetype kChunkUnits = 4;
// Below this size a group is cheaper to sort by comparison than by radix passes.
constexpr std::ptrdiff_t kRadixMinimum = 256;

struct Item
{
    quint64 chunk = 0;
    quint32 position = 0;
};

// A run of items whose texts share their first `offset` code units.
struct Group
{
    std::size_t begin = 0;
    std::size_t end = 0;
    qsizetype offset = 0;
};

// Four code units of the text from `offset`, packed so that integer order is code-unit
// order. A text that ends inside the chunk is padded with zeros; its length then settles
// any tie, since it is a beginning of every other text with the same chunk.
quint64 chunkAt(QStringView text, qsizetype offset)
{
    quint64 chunk = 0;
    for (qsizetype i = offset; i < offset + kChunkUnits; ++i)
        chunk = (chunk << 16) | (i < text.size() ? text[i].unicode() : 0u);
    return chunk;
}

// Code-unit order of two texts that share their first `offset` code units and hold at least
// that many. A plain loop: the texts of a small group are short, and it saves a library call
// per comparison.
bool lessFrom(QStringView a, QStringView b, qsizetype offset)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = offset; i < common; ++i) {
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode();
    }
    return a.size() < b.size();
}

// Least-significant-byte-first radix sort on the chunks, skipping every byte that no two
// items differ in (the high byte of ASCII code units, for one).
void radixSortByChunk(Item *begin, Item *end, std::vector<Item> &scratch)
{
    const auto count = static_cast<std::size_t>(end - begin);
    quint64 anyBit = 0;
    quint64 everyBit = ~quint64(0);
    for (const Item *item = begin; item != end; ++item) {
        anyBit |= item->chunk;
        everyBit &= item->chunk;
    }
    const quint64 varying = anyBit ^ everyBit;
    scratch.resize(std::max(scratch.size(), count));
    Item *from = begin;
    Item *to = scratch.data();
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xff) == 0)
            continue;
        std::size_t starts[257] = {};
        for (std::size_t i = 0; i < count; ++i)
            ++starts[((from[i].chunk >> shift) & 0xff) + 1];
        std::partial_sum(std::begin(starts), std::end(starts), std::begin(starts));
        for (std::size_t i = 0; i < count; ++i)
            to[starts[(from[i].chunk >> shift) & 0xff]++] = from[i];
        std::swap(from, to);
    }
    if (from != begin)
        std::copy(from, from + count, begin);
}

// Code-unit order of texts with no number among them: a most-significant-chunk-first radix
// sort, each group of equal chunks sorted again on its next chunk. Haplogroups of one list
// share their beginning, which comparisons would read again and again.
void sortTexts(const std::vector<QStringView> &texts, std::vector<Item> &items)
{
    std::vector<Item> scratch;
    std::vector<Group> pending{{0, items.size(), 0}};
    while (!pending.empty()) {
        const Group group = pending.back();
        pending.pop_back();
        Item *const begin = items.data() + group.begin;
        Item *const end = items.data() + group.end;
        const qsizetype offset = group.offset;
        if (end - begin < kRadixMinimum) {
            std::stable_sort(begin, end, [&texts, offset](const Item &a, const Item &b) {
                return lessFrom(texts[a.position], texts[b.position], offset);
            });
            continue;
        }
        for (Item *item = begin; item != end; ++item)
            item->chunk = chunkAt(texts[item->position], offset);
        radixSortByChunk(begin, end, scratch);

        const qsizetype next = offset + kChunkUnits;
        Item *run = begin;
        while (run != end) {
            Item *const runEnd = std::find_if(run, end, [run](const Item &item) { return item.chunk != run->chunk; });
            // Texts that end within the chunk are beginnings of the longer ones.
            Item *const longer = std::stable_partition(run, runEnd, [&texts, next](const Item &item) {
                return texts[item.position].size() <= next;
            });
            std::stable_sort(run, longer, [&texts](const Item &a, const Item &b) {
                return texts[a.position].size() < texts[b.position].size();
            });
            if (runEnd - longer > 1)
                pending.push_back({static_cast<std::size_t>(longer - items.data()),
                                   static_cast<std::size_t>(runEnd - items.data()), next});
            run = runEnd;
        }
    }
}

} // namespace

std::vector<quint32> AutomaticSortOrder(const std::vector<QStringView> &texts)
{
    std::vector<quint32> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    const bool anyNumber = std::any_of(texts.begin(), texts.end(), [](QStringView text) {
        return AutomaticNumber(text).has_value();
    });
    if (anyNumber) {
        // Numbers compare by value but against other texts as text, which is not a
        // consistent order ("10" < "5a" < "9" < "10"); a merge sort stays within its range
        // whatever the comparison answers, where std::sort may not.
        std::stable_sort(order.begin(), order.end(), [&texts](quint32 a, quint32 b) {
            return CompareAutomatic(texts[a], texts[b]) < 0;
        });
        return order;
    }
    std::vector<Item> items(texts.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].position = order[i];
    sortTexts(texts, items);
    for (std::size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].position;
    return order;
}
