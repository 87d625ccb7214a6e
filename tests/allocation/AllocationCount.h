// Heap allocations made by this program so far: the allocation tests and the benchmarks
// replace the global operator new with one that counts, so they can read the count around
// a frame.
#pragma once
#include <cstdint>

namespace buzz::testing {

std::uint64_t AllocationCount();

} // namespace buzz::testing
