// The analytics service: named events with optional named parameters (text or number),
// an asynchronous dependency check and a collection switch. RecordingAnalytics keeps
// the events for tests and the sim.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace buzz {

using AnalyticsValue = std::variant<std::string, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

enum class AnalyticsDependencyStatus { Available, Missing, UpdateRequired, Unknown };

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    /// Checks (and fixes where it can) what the service needs; `done` may be called on
    /// another thread, so it must not touch game state.
    virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
};

class RecordingAnalytics final : public AnalyticsService {
  public:
    /// Calls `done` at once with the status set by SetDependencyStatus (Available).
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;

    void SetDependencyStatus(AnalyticsDependencyStatus status) { status_ = status; }
    bool CollectionEnabled() const { return collectionEnabled_; }
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    /// Number of events named `name`.
    int Count(std::string_view name) const;
    void Clear() { events_.clear(); }

  private:
    std::vector<AnalyticsEvent> events_;
    AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Available;
    bool collectionEnabled_ = false;
};

} // namespace buzz
