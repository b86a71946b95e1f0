#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

// Allocates a block that may grow to many megabytes: from a megabyte on it is mapped from the
// system, so that freeing it gives the memory back at once. Buffers of many megabytes (an
// index's text, its rows) are first touched page by page, which with small pages costs more
// than filling them: from four megabytes on, a block asks for large pages, where the system
// offers them on request. Throws std::bad_alloc.
void *AllocateLarge(std::size_t bytes);
// Grows or shrinks a block from AllocateLarge, keeping its contents up to the smaller size,
// a mapped block without copying them; throws std::bad_alloc and leaves the block as it was
// when the memory is not there.
void *ReallocateLarge(void *data, std::size_t bytes);
void FreeLarge(void *data);
// Gives the pages that lie wholly within [from, from + bytes) of a block back to the system,
// for a stretch that holds nothing any more; they read as zeros when next touched.
void ReleasePages(void *from, std::size_t bytes);

// A std::allocator for vectors that may grow to many megabytes.
template<typename T>
struct LargeAllocator
{
    using value_type = T;

    LargeAllocator() = default;
    template<typename U>
    LargeAllocator(const LargeAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T *>(AllocateLarge(count * sizeof(T)));
    }
    void deallocate(T *data, std::size_t) noexcept { FreeLarge(data); }

    template<typename U>
    bool operator==(const LargeAllocator<U> &) const noexcept
    {
        return true;
    }
    template<typename U>
    bool operator!=(const LargeAllocator<U> &) const noexcept
    {
        return false;
    }
};

// A vector whose storage comes from AllocateLarge.
template<typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
