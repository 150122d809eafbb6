// SPDX-License-Identifier: MIT
// Replaces the global operator new and GMP's memory functions with recording ones.
#include "AllocationWatch.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <gmp.h>
#include <new>

namespace {

// The replaced operators serve the whole program, so this flag keeps allocations made outside a
// watch out of the record.
std::atomic<bool> watching { false };
std::atomic<std::size_t> largestSize { 0 };

void record(std::size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largestSize.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this size is stored or another thread
    // has stored one at least as large.
    while (size > seen && !largestSize.compare_exchange_weak(seen, size)) { }
}

// Null until the first watch fills them in; the recording functions forward through them.
void *(*gmpAllocate)(std::size_t) = nullptr;
void *(*gmpReallocate)(void *, std::size_t, std::size_t) = nullptr;
void (*gmpFree)(void *, std::size_t) = nullptr;

void *recordedAllocate(std::size_t size)
{
    record(size);
    return gmpAllocate(size);
}

void *recordedReallocate(void *block, std::size_t oldSize, std::size_t newSize)
{
    record(newSize);
    return gmpReallocate(block, oldSize, newSize);
}

void *allocate(std::size_t size)
{
    record(size);
    // malloc(0) may return null, which would look like exhausted memory, so a request for zero
    // bytes asks for one.
    if (void *block = std::malloc(std::max<std::size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}
void *operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void *block) noexcept
{
    std::free(block);
}
void operator delete[](void *block) noexcept
{
    std::free(block);
}
void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void *block, std::size_t) noexcept
{
    std::free(block);
}

AllocationWatch::AllocationWatch()
{
    // Saving comes before installing, since the recorders call the saved functions. Freeing needs
    // no record and keeps the function already set.
    mp_get_memory_functions(&gmpAllocate, &gmpReallocate, &gmpFree);
    mp_set_memory_functions(recordedAllocate, recordedReallocate, gmpFree);
    // Cleared before recording starts, so an earlier watch's peak cannot carry over.
    largestSize = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch()
{
    watching = false;
    mp_set_memory_functions(gmpAllocate, gmpReallocate, gmpFree);
}

std::size_t AllocationWatch::largest() const
{
    return largestSize.load();
}
