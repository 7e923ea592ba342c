/*
 * Replaces the global operator new and delete with versions that keep a running total of live
 * bytes and refuse a request that would pass a ceiling. AllocationLimit moves the ceiling while it
 * lives and puts the former one back at its end. The state is atomic and shared by the whole
 * program, so a limit holds for all threads and not just for the one that made it.
 */
#include "AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace ovk::test {
namespace {

constexpr std::size_t kUnbounded = SIZE_MAX;

std::atomic<std::size_t> liveBytes;
std::atomic<std::size_t> ceiling = kUnbounded;
std::atomic<std::size_t> refused;

// The heap knows each block's size, so freeing needs no bookkeeping of ours.
void* Allocate(std::size_t size)
{
    // The first test stops requests so large that adding them to the live bytes would wrap around.
    // With a ceiling of 1000 and 900 live, 100 more pass and 101 are refused.
    if (size > ceiling || liveBytes + size > ceiling) {
        std::size_t largest = refused;
        // A failed exchange reloads `largest`, so the loop ends once this size is stored or
        // another thread has noted one at least as large.
        while (size > largest && !refused.compare_exchange_weak(largest, size)) {
        }
        return nullptr;
    }
    // operator new must return a valid pointer even for 0 bytes, which malloc need not do.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        return nullptr;
    // Counts the size that Free will read back, which may be more than was asked for, so the total
    // returns to where it was.
    liveBytes += _msize(block);
    return block;
}

void Free(void* block)
{
    // Deleting null is legal, but _msize does not accept it.
    if (block) {
        liveBytes -= _msize(block);
        std::free(block);
    }
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}

// Over-aligned blocks are rare and small here, and go uncounted.
void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (void* block = _aligned_malloc(size ? size : 1, static_cast<std::size_t>(alignment)))
        return block;
    throw std::bad_alloc();
}

} // namespace

AllocationLimit::AllocationLimit(std::size_t bound) : outerCeiling_(ceiling)
{
    // Only an outermost limit starts the note afresh, so what an inner limit refuses can still be
    // read under the outer one.
    if (outerCeiling_ == kUnbounded)
        refused = 0;
    ceiling = liveBytes + bound;
}

AllocationLimit::~AllocationLimit()
{
    // Limits have to end in the reverse order of their making, as scopes do, or an outdated
    // ceiling would come back.
    ceiling = outerCeiling_;
}

std::size_t AllocationLimit::Refused()
{
    return refused;
}

} // namespace ovk::test

using ovk::test::AllocateAligned;
using ovk::test::AllocateOrThrow;
using ovk::test::Free;

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

// The nothrow forms report a refusal as null, so they bypass AllocateOrThrow.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return ovk::test::Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return ovk::test::Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept
{
    Free(block);
}

void operator delete[](void* block) noexcept
{
    Free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    Free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Free(block);
}

// Blocks from _aligned_malloc must go back through _aligned_free, as neither _msize nor free can
// handle them.
void operator delete(void* block, std::align_val_t) noexcept
{
    _aligned_free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept
{
    _aligned_free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    _aligned_free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    _aligned_free(block);
}
