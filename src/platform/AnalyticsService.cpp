/*
 * Keeps logged events in memory in call order, to be counted by exact name, and answers the
 * dependency check before the call returns.
 */
#include "platform/AnalyticsService.h"

#include <algorithm>

namespace buzz {

void RecordingAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    if (done) done(status_);
}

void RecordingAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Copied because the caller's views need not outlive the call; the collection switch is not
    // consulted.
    events_.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

int RecordingAnalytics::Count(std::string_view name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AnalyticsEvent& event) { return event.name == name; }));
}

} // namespace buzz
