#include "core/lookup/IndexDiff.h"

#include "core/index/SnpGrid.h"
#include "core/lookup/SnpNameKey.h"
#include "core/text/Trim.h"

#include <algorithm>
#include <array>

namespace {


QStringView nameAt(const SnpGrid &grid, int row)
{
    return TrimControls(grid.CellView(SnpColumn::Snp, row));
}

// The names of both indexes in one open-addressing table: each slot holds a name's first row
// in the old index and in the new one (0 where it has none). A slot keeps the upper half of
// its name's hash too, so that a probe reads a grid only when the hashes agree: with a million
// names, reading the grid at every probe would cost several cache misses each.
class NameTable
{
public:
    struct Slot
    {
        int oldRow = 0;
        int newRow = 0;
        quint32 check = 0;
    };

    NameTable(const SnpGrid &oldGrid, const SnpGrid &newGrid) : m_oldGrid(oldGrid), m_newGrid(newGrid)
    {
        // More slots than both indexes have rows, so one is always free; at the usual half
        // load (two revisions of one index, which share most names), the table stays small.
        std::size_t slotCount = 16;
        while (slotCount <= static_cast<std::size_t>(oldGrid.RowCount() + newGrid.RowCount()))
            slotCount *= 2;
        m_slots.assign(slotCount, Slot());
        m_mask = slotCount - 1;
    }

    // Asks for the slot at which a search for the hash begins to be brought into the cache.
    void prefetch(quint64 hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }

    // The slot of the name, or the empty slot where it goes, marked with the name's hash.
    Slot &slotFor(QStringView name, quint64 hash)
    {
        const auto check = static_cast<quint32>(hash >> 32);
        std::size_t index = hash & m_mask;
        while (!isFree(m_slots[index]) && (m_slots[index].check != check || !EqualUpperAtoZ(nameOf(m_slots[index]), name)))
            index = (index + 1) & m_mask;
        m_slots[index].check = check;
        return m_slots[index];
    }

    static bool isFree(const Slot &slot) { return slot.oldRow == 0 && slot.newRow == 0; }

private:
    QStringView nameOf(const Slot &slot) const
    {
        return slot.oldRow != 0 ? nameAt(m_oldGrid, slot.oldRow) : nameAt(m_newGrid, slot.newRow);
    }

    const SnpGrid &m_oldGrid;
    const SnpGrid &m_newGrid;
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
};

// Calls visit(row, slot) for each data row of the grid that has a name, in index order, with
// the name's slot in the table. The slots lie all over a large table, so each is requested
// from memory some rows before its turn, and the waits overlap.
template <typename Visit>
void forEachNamedRow(const SnpGrid &grid, NameTable &table, Visit visit)
{
    constexpr int kAhead = 16;
    struct Named
    {
        int row;
        QStringView name;
        quint64 hash;
    };
    std::array<Named, kAhead> ahead;
    int queued = 0;
    int next = 0;
    int row = 1;
    const int rowCount = grid.RowCount();
    while (true) {
        while (queued < kAhead && row < rowCount) {
            const QStringView name = nameAt(grid, row);
            if (!name.isEmpty()) {
                const quint64 hash = HashUpperAtoZ(name);
                table.prefetch(hash);
                ahead[(next + queued) % kAhead] = {row, name, hash};
                ++queued;
            }
            ++row;
        }
        if (queued == 0)
            return;
        const Named &named = ahead[next];
        visit(named.row, table.slotFor(named.name, named.hash));
        next = (next + 1) % kAhead;
        --queued;
    }
}

void sortByName(std::vector<IndexChange> &changes)
{
    std::sort(changes.begin(), changes.end(),
              [](const IndexChange &a, const IndexChange &b) { return a.snp < b.snp; });
}

} // namespace

std::vector<IndexChange> DiffIndexes(const SnpGrid &oldGrid, const SnpGrid &newGrid)
{
    NameTable table(oldGrid, newGrid);
    // The slots of the old names in index order; no slot moves once filled.
    std::vector<NameTable::Slot *> oldSlots;
    forEachNamedRow(oldGrid, table, [&oldSlots](int row, NameTable::Slot &slot) {
        if (slot.oldRow == 0) {
            slot.oldRow = row;
            oldSlots.push_back(&slot);
        }
    });

    std::vector<IndexChange> added;
    std::vector<IndexChange> removed;
    std::vector<IndexChange> moved;
    forEachNamedRow(newGrid, table, [&](int row, NameTable::Slot &slot) {
        if (slot.newRow != 0)
            return;
        slot.newRow = row;
        const QStringView name = nameAt(newGrid, row);
        const QStringView newHaplogroup = newGrid.CellView(SnpColumn::Haplogroup, row);
        if (slot.oldRow == 0) {
            added.push_back({IndexChange::Kind::Added, name.toString(), QString(), newHaplogroup.toString()});
            return;
        }
        const QStringView oldHaplogroup = oldGrid.CellView(SnpColumn::Haplogroup, slot.oldRow);
        if (oldHaplogroup != newHaplogroup)
            moved.push_back({IndexChange::Kind::Moved, name.toString(), oldHaplogroup.toString(),
                             newHaplogroup.toString()});
    });
    for (const NameTable::Slot *slot : oldSlots) {
        if (slot->newRow == 0)
            removed.push_back({IndexChange::Kind::Removed, nameAt(oldGrid, slot->oldRow).toString(),
                               oldGrid.CellView(SnpColumn::Haplogroup, slot->oldRow).toString(), QString()});
    }
    sortByName(added);
    sortByName(removed);
    sortByName(moved);
    std::vector<IndexChange> changes = std::move(added);
    changes.insert(changes.end(), removed.begin(), removed.end());
    changes.insert(changes.end(), moved.begin(), moved.end());
    return changes;
}
