#pragma once

#include <cstddef>

// Allocations of at least LargeAllocation bytes (the tables of a large figure)
// can be made to fail: while LargeAllocationsBeforeFailure is above 0, each of
// them counts it down, and the one that brings it to 0 throws std::bad_alloc
// as on a machine out of memory. Every allocation is otherwise plain malloc,
// so the sanitizers still watch the memory. Linked into the geometry tests.
inline constexpr std::size_t LargeAllocation = std::size_t{1} << 20;
extern int LargeAllocationsBeforeFailure;
