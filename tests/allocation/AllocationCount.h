// Heap allocations made by this test program so far: it replaces the global operator new
// with one that counts, so a test can read the count around a frame.
#pragma once
#include <cstdint>

namespace buzz::testing {

std::uint64_t AllocationCount();

} // namespace buzz::testing
