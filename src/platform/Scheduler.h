// Runs timed sequences and delayed/repeating calls in the order they were started. An
// entry belongs to a component (or to nobody, for the world's own timers); it ends when
// it finishes, is stopped, or its owner's object is deactivated or removed.
#pragma once
#include "platform/Sequence.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class Component;

struct ScheduledEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Sequence::Handle sequence;  ///< set for a sequence
    std::function<void()> call; ///< set for a delayed or repeating call
    double interval = -1;       ///< repeating call's period in seconds; < 0 for one-shot
    double wakeTime = 0;        ///< scene time at which it may run again
    long wakeFrame = 0;         ///< first frame in which it may run again
    bool cancelled = false;
    bool done = false;
    class Scheduler* scheduler = nullptr;
};

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Runs the first step now; returns the entry id (0 when it finished at once).
    uint64_t StartSequence(Component* owner, Sequence sequence, std::string_view name);
    uint64_t CallLater(Component* owner, std::string_view name, double seconds, std::function<void()> call);
    uint64_t CallRepeating(Component* owner, std::string_view name, double first, double interval,
                           std::function<void()> call);

    /// Stops the owner's sequences of that name (all of its sequences when name is empty).
    void StopSequences(const Component* owner, std::string_view name);
    void Stop(uint64_t id);
    /// Cancels the owner's delayed calls of that name (all of them when name is empty).
    void CancelCalls(const Component* owner, std::string_view name);
    bool IsCallPending(const Component* owner, std::string_view name) const;
    bool IsSequenceRunning(const Component* owner, std::string_view name) const;
    /// Ends every entry the owner has (its object was deactivated or removed).
    void StopAllOf(const Component* owner);

    /// Resumes every entry that is due at `now` in frame `frame`, in start order.
    void Advance(double now, long frame);
    /// Frees finished and stopped entries; never called while one is running.
    void Sweep();

    double Now() const { return now_; }
    long Frame() const { return frame_; }
    void SetClock(double now, long frame) {
        now_ = now;
        frame_ = frame;
    }
    size_t ActiveCount() const;

  private:
    friend struct WaitAwaiter;
    /// Notes a wake time an entry was given, so that a frame before the soonest of them
    /// passes over the entries.
    void NoteWake(double wakeTime);
    ScheduledEntry& NewEntry(Component* owner, std::string_view name);
    void Resume(ScheduledEntry& entry);
    void End(ScheduledEntry& entry);

    std::vector<std::unique_ptr<ScheduledEntry>> entries_;
    /// Swept entries kept for the next ones: a running game starts entries without allocating.
    std::vector<std::unique_ptr<ScheduledEntry>> spare_;
    uint64_t nextId_ = 1;
    double now_ = 0;
    long frame_ = 0;
    int running_ = 0;
    /// Some entry finished or was stopped since the last sweep: only then is there one to free.
    bool ended_ = false;
    /// No entry wakes before this scene time (minus infinity: any may, for all one knows).
    double soonest_ = -std::numeric_limits<double>::infinity();
};

} // namespace buzz
