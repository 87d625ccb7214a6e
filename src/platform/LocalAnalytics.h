// Our own analytics service: every event becomes one JSON line, {"time": Unix seconds of
// the device clock, "name", "parameters": [{"name", "type": "string" or "double",
// "value"}]}, handed to where the front-end keeps them (a file in the data folder on the
// desktop and in the sim, the console and a short list in memory on the web). Its
// dependency check always succeeds. It never sees the build's settings, so no key can
// reach its lines.
#pragma once
#include "platform/AnalyticsService.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

namespace buzz {

class AppendOnlyLog;
class DeviceClock;

/// Where the lines go.
class AnalyticsLines {
  public:
    virtual ~AnalyticsLines() = default;
    virtual void Append(std::string line) = 0;
};

/// The newest lines in memory, each also given to `echo` (the web's console) when set.
class RecentAnalyticsLines final : public AnalyticsLines {
  public:
    static constexpr size_t DefaultCapacity = 200;
    explicit RecentAnalyticsLines(size_t capacity = DefaultCapacity,
                                  std::function<void(const std::string&)> echo = {})
        : capacity_(capacity), echo_(std::move(echo)) {}
    void Append(std::string line) override;
    const std::deque<std::string>& Lines() const { return lines_; }

  private:
    size_t capacity_;
    std::function<void(const std::string&)> echo_;
    std::deque<std::string> lines_;
};

/// The lines appended to a file that rotates (see AppendOnlyLog).
class FileAnalyticsLines final : public AnalyticsLines {
  public:
    explicit FileAnalyticsLines(std::shared_ptr<AppendOnlyLog> file) : file_(std::move(file)) {}
    void Append(std::string line) override;

  private:
    std::shared_ptr<AppendOnlyLog> file_;
};

class LocalAnalytics final : public AnalyticsService {
  public:
    /// Name of the file in the data folder.
    static constexpr const char* FileName = "analytics.jsonl";

    LocalAnalytics(std::unique_ptr<AnalyticsLines> lines, std::shared_ptr<DeviceClock> clock);

    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    /// Events are kept while collection is on (the default).
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;

    /// The line an event becomes at `unixSeconds`.
    static std::string LineOf(double unixSeconds, std::string_view name,
                              std::span<const AnalyticsParameter> parameters);

  private:
    std::unique_ptr<AnalyticsLines> lines_;
    std::shared_ptr<DeviceClock> clock_;
    std::atomic<bool> enabled_ = true;
};

} // namespace buzz
