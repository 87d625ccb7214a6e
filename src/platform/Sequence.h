// Timed sequences: coroutines that a behaviour starts and the scheduler resumes.
//   Sequence StartGameTimeDelay() { co_await Wait(2.0); ... }
// The first step runs at once; Wait(s) resumes at the first frame whose scene time is at
// least s after the wait began (never in the frame it began); NextFrame() waits one frame.
#pragma once
#include "platform/Coroutine.h"
#include "platform/SequenceFrames.h"

#include <utility>

namespace buzz {

struct ScheduledEntry;

class Sequence {
  public:
    struct promise_type {
        ScheduledEntry* entry = nullptr;
        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return sequence_frames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            sequence_frames::Free(frame, size);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scene time (0 waits one frame).
inline WaitAwaiter Wait(double seconds) {
    return WaitAwaiter{seconds};
}
/// Waits exactly one frame.
inline WaitAwaiter NextFrame() {
    return WaitAwaiter{0.0};
}

} // namespace buzz
