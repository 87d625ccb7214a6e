#include "platform/SequenceFrames.h"

#include <array>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BUZZ_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define BUZZ_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define BUZZ_POISON(block, size) ((void)(block), (void)(size))
#define BUZZ_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace buzz::sequence_frames {

namespace {

// Frames are rounded up to 64 bytes; larger ones than the last class use the heap as usual.
constexpr std::size_t ClassBytes = 64;
constexpr std::size_t ClassCount = 32;

std::size_t ClassOf(std::size_t size) {
    return (size + ClassBytes - 1) / ClassBytes;
}

// Per thread: sequences run on the thread of their world, and a test may run worlds on
// other threads. Kept for the life of the program (a static scheduler may free its last
// frame after every destructor ran). A freed block is poisoned for AddressSanitizer until
// it is handed out again.
struct FreeBlocks {
    std::array<std::vector<void*>, ClassCount + 1> byClass;
};

FreeBlocks& Blocks() {
    thread_local FreeBlocks* blocks = new FreeBlocks;
    return *blocks;
}

} // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass > ClassCount) return ::operator new(size);
    std::vector<void*>& free = Blocks().byClass[sizeClass];
    if (free.empty()) return ::operator new(sizeClass* ClassBytes);
    void* block = free.back();
    free.pop_back();
    BUZZ_UNPOISON(block, sizeClass * ClassBytes);
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass > ClassCount) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& free = Blocks().byClass[sizeClass];
    try {
        free.push_back(block);
    } catch (...) {
        ::operator delete(block);
        return;
    }
    BUZZ_POISON(block, sizeClass * ClassBytes);
}

} // namespace buzz::sequence_frames
