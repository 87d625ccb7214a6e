// The text of the timed boosters' seconds countdowns: "00 : 10", "00 : 09" ... "00 : 00".
#pragma once
#include "platform/NumberFormat.h"

#include <string>

namespace buzz {

inline std::string SecondsCountdownText(float remaining) {
    if (remaining <= 0.0f) return "00 : 00";
    return (remaining < 10.0f ? "00 : 0" : "00 : ") + NumberFormat::FloatText(remaining);
}

} // namespace buzz
