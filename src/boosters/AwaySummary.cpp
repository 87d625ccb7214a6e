#include "boosters/AwaySummary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace buzz::AwaySummary {

std::string Text(double seconds) {
    // Past a few centuries nobody reads the minutes; the cap also keeps the count in range.
    const double capped = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 1e13) : 0.0;
    const int64_t minutes = static_cast<int64_t>(capped / 60.0);
    const int64_t hours = minutes / 60, days = hours / 24;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours % 24) + " h";
    if (hours > 0) return std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
    return std::to_string(minutes) + " min";
}

} // namespace buzz::AwaySummary
