// How long a player was away, the way idle games say it beside the offline earnings:
// "3 h 12 min", "45 min", "2 d 5 h". Whole minutes, rounded down.
#pragma once
#include <string>

namespace buzz::AwaySummary {

/// The text for `seconds` away; "0 min" for less than a minute or a clock set back.
std::string Text(double seconds);

} // namespace buzz::AwaySummary
