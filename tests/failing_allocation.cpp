/*
 * Serves global new from malloc and global delete through free, and can make one chosen large
 * request fail. The array and nothrow forms of new forward to the plain one, so the countdown
 * lives in one place and counts a request once.
 */
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

// The replacements of the global allocation functions, in a file of their own
// so that no caller sees through them to malloc and free.

int LargeAllocationsBeforeFailure = 0;

void* operator new(std::size_t size)
{
    // From 2, the first large request leaves 1 and goes on to malloc, and the second reaches 0 and
    // throws. The size is tested first, so small requests leave the count alone.
    if (size >= LargeAllocation && LargeAllocationsBeforeFailure > 0 && --LargeAllocationsBeforeFailure == 0)
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return ::operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
