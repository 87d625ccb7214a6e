// Numbers on the sim's command line and in its scripts are plain decimals: an optional
// sign, digits with an optional fraction and an optional exponent. Hexadecimal, "inf",
// "nan", spaces and trailing characters are refused, so a typo never runs as a number.
#pragma once
#include <optional>
#include <string_view>

namespace buzz {

struct DecimalText {
    /// The finite value of `text`, or nothing when it is not a plain decimal.
    static std::optional<double> Parse(std::string_view text);
};

} // namespace buzz
