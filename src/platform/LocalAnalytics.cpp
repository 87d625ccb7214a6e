/*
 * Turns each logged event into one JSON line and hands it to a sink, which either keeps the newest
 * lines in memory or passes them to a log file. LogEvent supplies the time from the device clock
 * and LineOf builds the text from its arguments alone. Events logged while collection is off are
 * dropped, not queued.
 */
#include "platform/LocalAnalytics.h"

#include "platform/AppendOnlyLog.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

namespace buzz {

void RecentAnalyticsLines::Append(std::string line) {
    // Has to come before the move below, which takes the text out of `line`.
    if (echo_) echo_(line);
    lines_.push_back(std::move(line));
    // With a capacity of 200, the 201st line pushes out the oldest.
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

void FileAnalyticsLines::Append(std::string line) {
    file_->Append(std::move(line));
}

LocalAnalytics::LocalAnalytics(std::unique_ptr<AnalyticsLines> lines, std::shared_ptr<DeviceClock> clock)
    : lines_(std::move(lines)), clock_(std::move(clock)) {}

void LocalAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    if (done) done(AnalyticsDependencyStatus::Available);
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!enabled_) return;
    // The cast comes before the division to keep fractions of a second.
    const double unixSeconds =
        static_cast<double>(clock_->Now().UtcTicks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    lines_->Append(LineOf(unixSeconds, name, parameters));
}

std::string LocalAnalytics::LineOf(double unixSeconds, std::string_view name,
                                   std::span<const AnalyticsParameter> parameters) {
    nlohmann::ordered_json line;
    line["time"] = unixSeconds;
    line["name"] = name;
    // Created up front so an event without parameters still carries an empty array.
    line["parameters"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            entry["type"] = "string";
            entry["value"] = *text;
        } else {
            entry["type"] = "double";
            entry["value"] = std::get<double>(parameter.value);
        }
        line["parameters"].push_back(std::move(entry));
    }
    // Replaces bytes that are not UTF-8 rather than refusing the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace buzz
