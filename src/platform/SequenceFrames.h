// Memory for the coroutine frames of timed sequences: a sequence started every few frames
// (a bee landing, a hive filling) takes a block freed by an earlier one of the same size
// class instead of the heap, so a running game starts them without allocating.
#pragma once
#include <cstddef>

namespace buzz::sequence_frames {

/// A block of at least `size` bytes, from the free blocks of its size class when one is there.
void* Allocate(std::size_t size);
/// Gives back a block `Allocate(size)` returned, for the next frame of its size class.
void Free(void* block, std::size_t size) noexcept;

} // namespace buzz::sequence_frames
