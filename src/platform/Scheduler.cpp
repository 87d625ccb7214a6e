#include "platform/Scheduler.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {
// Scene time is a sum of frame steps; a wait of 2 s at 60 fps must end after 120 frames
// even when the sum lands a hair below the exact value.
constexpr double WakeTolerance = 1e-7;
constexpr int SpareBatch = 32;
// Room every entry's name keeps, so a kept entry takes any sequence's name in place.
constexpr std::size_t NameRoom = 40;
} // namespace

void Sequence::promise_type::unhandled_exception() {
    Log::Error("A timed sequence stopped after an unexpected failure");
    if (entry) entry->done = true;
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const noexcept {
    ScheduledEntry* entry = handle.promise().entry;
    if (!entry) return;
    entry->wakeTime = entry->scheduler->Now() + seconds;
    entry->wakeFrame = entry->scheduler->Frame() + 1;
    entry->scheduler->NoteWake(entry->wakeTime);
}

void Scheduler::NoteWake(double wakeTime) {
    // A time that compares with nothing (not a number) may wake at any time, as it does.
    if (std::isnan(wakeTime))
        soonest_ = -std::numeric_limits<double>::infinity();
    else if (wakeTime < soonest_)
        soonest_ = wakeTime;
}

Scheduler::~Scheduler() {
    for (auto& entry : entries_)
        if (entry->sequence) entry->sequence.destroy();
}

ScheduledEntry& Scheduler::NewEntry(Component* owner, std::string_view name) {
    // Made a batch at a time and the list grown ahead, so a game whose entries in flight
    // reach a new high allocates once for many of them.
    if (spare_.empty()) {
        for (int i = 0; i < SpareBatch; ++i) {
            spare_.push_back(std::make_unique<ScheduledEntry>());
            spare_.back()->name.reserve(NameRoom);
        }
    }
    if (entries_.size() == entries_.capacity()) entries_.reserve(2 * entries_.size() + SpareBatch);
    std::unique_ptr<ScheduledEntry> entry = std::move(spare_.back());
    spare_.pop_back();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name.assign(name);
    entry->scheduler = this;
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

uint64_t Scheduler::StartSequence(Component* owner, Sequence sequence, std::string_view name) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return 0;
    ScheduledEntry& entry = NewEntry(owner, name);
    entry.sequence = handle;
    handle.promise().entry = &entry;
    Resume(entry);
    return entry.done ? 0 : entry.id;
}

uint64_t Scheduler::CallLater(Component* owner, std::string_view name, double seconds,
                              std::function<void()> call) {
    ScheduledEntry& entry = NewEntry(owner, name);
    entry.call = std::move(call);
    entry.wakeTime = now_ + std::max(0.0, seconds);
    entry.wakeFrame = frame_ + 1;
    NoteWake(entry.wakeTime);
    return entry.id;
}

uint64_t Scheduler::CallRepeating(Component* owner, std::string_view name, double first, double interval,
                                  std::function<void()> call) {
    ScheduledEntry& entry = NewEntry(owner, name);
    entry.call = std::move(call);
    entry.interval = std::max(0.0, interval);
    entry.wakeTime = now_ + std::max(0.0, first);
    entry.wakeFrame = frame_ + 1;
    NoteWake(entry.wakeTime);
    return entry.id;
}

void Scheduler::StopSequences(const Component* owner, std::string_view name) {
    for (auto& entry : entries_)
        if (entry->owner == owner && entry->sequence && (name.empty() || entry->name == name)) End(*entry);
}

void Scheduler::Stop(uint64_t id) {
    for (auto& entry : entries_)
        if (entry->id == id) End(*entry);
}

void Scheduler::CancelCalls(const Component* owner, std::string_view name) {
    for (auto& entry : entries_)
        if (entry->owner == owner && entry->call && (name.empty() || entry->name == name)) End(*entry);
}

bool Scheduler::IsCallPending(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->owner == owner && entry->call && !entry->cancelled && !entry->done &&
               (name.empty() || entry->name == name);
    });
}

bool Scheduler::IsSequenceRunning(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->owner == owner && entry->sequence && !entry->cancelled && !entry->done &&
               (name.empty() || entry->name == name);
    });
}

void Scheduler::StopAllOf(const Component* owner) {
    for (auto& entry : entries_)
        if (entry->owner == owner) End(*entry);
}

void Scheduler::End(ScheduledEntry& entry) {
    entry.cancelled = true;
    ended_ = true;
}

void Scheduler::Resume(ScheduledEntry& entry) {
    ++running_;
    if (entry.sequence) {
        entry.sequence.resume();
        // A sequence that failed has marked itself done; it ends at its final step either way.
        if (entry.sequence.done()) {
            entry.done = true;
            ended_ = true;
        }
    } else {
        if (entry.interval < 0)
            entry.done = true;
        else {
            entry.wakeTime += entry.interval;
            entry.wakeFrame = frame_ + 1;
            NoteWake(entry.wakeTime);
        }
        // The entry outlives the call even when the call cancels it or starts others (entries
        // are swept only when nothing runs); a one-shot's function leaves the entry first.
        if (entry.done) {
            ended_ = true;
            const std::function<void()> call = std::move(entry.call);
            call();
        } else {
            entry.call();
        }
    }
    --running_;
}

void Scheduler::Advance(double now, long frame) {
    SetClock(now, frame);
    // Before the soonest wake nothing is due.
    if (now + WakeTolerance < soonest_) {
        Sweep();
        return;
    }
    // Worked out again from the entries that wait on, and the wakes the resumed ones are given.
    soonest_ = std::numeric_limits<double>::infinity();
    // Index loop: entries started while advancing are appended and wait for a later frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        ScheduledEntry& entry = *entries_[i];
        if (entry.cancelled || entry.done) continue;
        if (frame < entry.wakeFrame || now + WakeTolerance < entry.wakeTime) {
            NoteWake(entry.wakeTime);
            continue;
        }
        Resume(entry);
    }
    Sweep();
}

void Scheduler::Sweep() {
    if (running_ > 0 || !ended_) return;
    ended_ = false;
    // Stable: the entries left keep their start order.
    auto kept = entries_.begin();
    for (auto& entry : entries_) {
        if (!entry->cancelled && !entry->done) {
            if (&*kept != &entry) *kept = std::move(entry);
            ++kept;
            continue;
        }
        if (entry->sequence) entry->sequence.destroy();
        // Cleared for the next start, keeping the name's buffer.
        ScheduledEntry cleared;
        cleared.name = std::move(entry->name);
        *entry = std::move(cleared);
        spare_.push_back(std::move(entry));
    }
    entries_.erase(kept, entries_.end());
}

size_t Scheduler::ActiveCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry->cancelled && !entry->done;
    }));
}

} // namespace buzz
