#include "core/index/LargeAllocation.h"

#include <QtGlobal>

#include <cstdint>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Blocks from this size on are mapped from the system directly, so that freeing one gives its
// memory back at once: the allocator keeps freed blocks of its own heap for later. Blocks of
// many megabytes also ask for large pages, which make their first touch cheaper.
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;
constexpr std::size_t kLargePagesFrom = std::size_t(4) << 20;

// Before every block: its size and how it was taken. Sixteen bytes keep the block aligned as
// malloc's are.
struct Header
{
    std::size_t bytes;
    std::size_t mapped;
};
static_assert(sizeof(Header) == 16);

Header *headerOf(void *data)
{
    return static_cast<Header *>(data) - 1;
}

void *mapBlock(std::size_t bytes)
{
    void *block = ::mmap(nullptr, bytes + sizeof(Header), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

} // namespace

namespace {

// The advice for a mapped block covers the whole mapping, its header's page included: advice
// for part of it would split it, and a split mapping cannot be remapped as one.
void adviseMapping(Header *header)
{
#ifdef MADV_HUGEPAGE
    if (header->bytes >= kLargePagesFrom)
        ::madvise(header, header->bytes + sizeof(Header), MADV_HUGEPAGE);
#else
    Q_UNUSED(header);
#endif
}

} // namespace

void *AllocateLarge(std::size_t bytes)
{
    const bool mapped = bytes >= kMappedFrom;
    void *block = mapped ? mapBlock(bytes) : std::malloc(bytes + sizeof(Header));
    if (!block)
        throw std::bad_alloc();
    auto *header = static_cast<Header *>(block);
    *header = {bytes, mapped};
    if (mapped)
        adviseMapping(header);
    return header + 1;
}

void *ReallocateLarge(void *data, std::size_t bytes)
{
    if (!data)
        return AllocateLarge(bytes);
    Header *header = headerOf(data);
    if (header->mapped && bytes >= kMappedFrom) {
        // The pages move without being copied.
        void *block = ::mremap(header, header->bytes + sizeof(Header), bytes + sizeof(Header), MREMAP_MAYMOVE);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        header = static_cast<Header *>(block);
        header->bytes = bytes;
        adviseMapping(header);
        return header + 1;
    }
    if (!header->mapped && bytes < kMappedFrom) {
        void *block = std::realloc(header, bytes + sizeof(Header));
        if (!block)
            throw std::bad_alloc();
        header = static_cast<Header *>(block);
        header->bytes = bytes;
        return header + 1;
    }
    void *moved = AllocateLarge(bytes);
    std::memcpy(moved, data, std::min(bytes, header->bytes));
    FreeLarge(data);
    return moved;
}

void FreeLarge(void *data)
{
    if (!data)
        return;
    Header *header = headerOf(data);
    if (header->mapped)
        ::munmap(header, header->bytes + sizeof(Header));
    else
        std::free(header);
}

void ReleasePages(void *from, std::size_t bytes)
{
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(from);
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + bytes) & ~(pageSize - 1);
    if (first < end)
        ::madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}
