// Heap allocations made by this program so far: the benchmark binary replaces the global
// operator new with one that counts, so a frame's allocations can be read around it.
#pragma once
#include <cstdint>

namespace buzz::bench {

std::uint64_t AllocationCount();

} // namespace buzz::bench
