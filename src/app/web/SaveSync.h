// When the save folder reaches the browser's store: the in-memory copy is flushed after
// every frame that wrote to it, with one flush in flight at a time; frames that write
// during a flush ask for one more flush after it, which takes the newest copy. A failed
// flush keeps the last good copy in the store and says so.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class SaveSync {
  public:
    /// Starts one flush; the store calls Finished when it is over.
    using StartFlush = std::function<void()>;
    explicit SaveSync(StartFlush start) : start_(std::move(start)) {}

    /// The files changed (or the page is going away): flush now, or after the flush in flight.
    void Request();
    /// A failed flush with nothing newer after it is tried again this long after it ended.
    static constexpr double RetrySeconds = 5.0;

    /// The flush in flight ended at `now` (seconds on the page's clock); `error` says why
    /// it failed.
    void Finished(bool ok, std::string_view error = {}, double now = 0.0);
    /// Once a frame: starts the retry of a failed flush when it is due.
    void Tick(double now);
    /// Why the store does not hold the newest copy, from a failed flush until one succeeds.
    const std::optional<std::string>& Problem() const { return problem_; }

    bool InFlight() const { return inFlight_; }
    bool Pending() const { return pending_; }
    long Failed() const { return failed_; }

  private:
    void Start();
    StartFlush start_;
    bool inFlight_ = false;
    bool pending_ = false;
    long failed_ = 0;
    std::optional<std::string> problem_;
    double failedAt_ = 0.0;
};

} // namespace buzz
