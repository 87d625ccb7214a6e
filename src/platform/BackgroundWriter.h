// Writes the committed generations on a thread of its own, so no frame waits for the
// disk. It takes the newest generation handed over; those that arrive while a write runs
// are coalesced into the newest of them. Writes start at least a spacing apart, so a game
// that commits every frame does not keep the disk (and the core the writer shares with
// the frames) busy with one synced write after another; a flush writes at once. A failed
// write is tried again with the newest generation after a pause, or at once when a flush
// asks for it.
#pragma once
#include "platform/CommitWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace buzz {

class BackgroundWriter final : public CommitWriter {
  public:
    /// The shortest time from the start of one write to the start of the next, unless flushed.
    static constexpr Clock::duration WriteSpacing = std::chrono::milliseconds(50);

    explicit BackgroundWriter(GenerationWriter generations, Clock::duration retryAfter = RetryAfter,
                              Clock::duration spacing = WriteSpacing);
    /// Writes what is still pending, then ends the thread.
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(CommitSnapshot snapshot) override;
    void Flush() override;
    std::optional<std::string> Problem() const override;
    long long DurableGeneration() const override;
    void SetSpacing(Clock::duration spacing) override;

  private:
    void Run();

    GenerationWriter generations_;
    Clock::duration retryAfter_;
    Clock::duration spacing_;
    Clock::time_point lastStart_{};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::optional<CommitSnapshot> pending_;
    /// The newest generation handed over, and the newest whose write ended (well or not).
    long long submitted_ = 0;
    long long attempted_ = 0;
    long long durable_ = 0;
    /// The newest generation a flush waits for.
    long long flushUpTo_ = 0;
    bool failed_ = false;
    std::optional<std::string> problem_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace buzz
