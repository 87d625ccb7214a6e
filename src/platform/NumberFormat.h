// Number text forms under the device's number format: the 7-significant-digit float
// text form that money strings and stored prices are made of, custom patterns such as
// "0.##", fixed "f1"/"f0", and parsing. Never uses floating-point to_chars/from_chars
// (the web build's libc++ lacks them).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

namespace NumberFormat {

/// The device's decimal separator ('.' or ','); default '.'.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

/// Float text form: the float's exact value rounded to 7 significant digits, ties away
/// from zero; exponent form ("1.234567E+07") when the rounded value has more than 7
/// integer digits or is nonzero below 0.0001; "Infinity", "-Infinity", "NaN"; -0 is "0".
std::string FloatText(float value);

/// Custom pattern of the "0.##" family: `0` digits are always written, `#` only when
/// nonzero. Rounds the value's 15-significant-digit decimal form half away from zero.
std::string Pattern(double value, std::string_view pattern);

/// Fixed-point form with `decimals` digits after the separator ("f1" is 1, "f0" is 0).
std::string Fixed(double value, int decimals);

/// Parses a float written with either separator; nothing when the text is not a number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

} // namespace NumberFormat

} // namespace buzz
