// A text file that only grows, one line at a time, written on a thread of its own so no
// frame waits for the disk (at once in the browser build, which has no threads). It never
// touches the save's commits. When a line would take the file past its limit, the file
// becomes NAME.1 (replacing the one before) and a new file starts, so the two together
// never hold much more than twice the limit.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace buzz {

class AppendOnlyLog {
  public:
    /// Default limit of one file: 1 MB.
    static constexpr std::uintmax_t DefaultLimit = 1024 * 1024;

    explicit AppendOnlyLog(std::filesystem::path path, std::uintmax_t limitBytes = DefaultLimit);
    /// Writes what is still queued, then ends the thread.
    ~AppendOnlyLog();
    AppendOnlyLog(const AppendOnlyLog&) = delete;
    AppendOnlyLog& operator=(const AppendOnlyLog&) = delete;

    /// Queues one line (without its line end). A write that failed since the last call is
    /// reported here, once for the file's life.
    void Append(std::string line);
    /// Waits until every queued line is written (or its write failed).
    void Flush();

    const std::filesystem::path& Path() const { return path_; }
    /// Where a full file goes.
    std::filesystem::path RotatedPath() const;

  private:
    void Run();
    void Write(const std::string& line);
    void WarnOfFailure();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    /// Set by the writing thread, reported by the caller's.
    std::atomic<bool> failed_ = false;
    bool warned_ = false;
    std::thread thread_;
};

} // namespace buzz
