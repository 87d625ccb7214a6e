// Who writes the committed generations to the disk: in the frame (the web build, which
// has no threads) or on a background thread. Either way a newer generation is never
// overwritten by an older one, and a failed write is retried with the newest generation
// after a pause (at once when flushed), so a full disk is not hammered every frame.
#pragma once
#include "platform/GenerationWriter.h"

#include <chrono>
#include <optional>
#include <string>

namespace buzz {

class CommitWriter {
  public:
    using Clock = std::chrono::steady_clock;
    /// How long a failed write waits before the next try (when no newer generation comes).
    static constexpr Clock::duration RetryAfter = std::chrono::seconds(5);

    virtual ~CommitWriter() = default;
    /// Hands over the newest generation; an older one not yet written is dropped.
    virtual void Submit(CommitSnapshot snapshot) = 0;
    /// Called once a frame: retries a failed write when its time has come.
    virtual void Poll() {}
    /// Tries the newest generation now and waits until it is written or its write has failed.
    virtual void Flush() = 0;
    /// Why the last write failed, while no later one has succeeded.
    virtual std::optional<std::string> Problem() const = 0;
    /// The newest generation known to be on the disk.
    virtual long long DurableGeneration() const = 0;
    /// The shortest time from the start of one write to the start of the next (a writer in
    /// the frame writes each generation at once and has none).
    virtual void SetSpacing(Clock::duration) {}
};

/// Writes each generation at once, in the caller's thread.
class InlineCommitWriter final : public CommitWriter {
  public:
    InlineCommitWriter(GenerationWriter generations, Clock::duration retryAfter = RetryAfter);
    void Submit(CommitSnapshot snapshot) override;
    void Poll() override;
    void Flush() override;
    std::optional<std::string> Problem() const override { return problem_; }
    long long DurableGeneration() const override { return generations_.DurableGeneration(); }

  private:
    void Attempt();

    GenerationWriter generations_;
    Clock::duration retryAfter_;
    std::optional<CommitSnapshot> pending_;
    std::optional<std::string> problem_;
    Clock::time_point failedAt_{};
};

} // namespace buzz
