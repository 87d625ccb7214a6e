// The floating-point short form of an amount that the earning pop-ups show ("1.5K"), as
// against the money label's digit-string form in CurrencyData.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace buzz {

struct ShortAmount {
    /// Suffix after each division by 1000.
    static const std::array<std::string_view, 6> Currencysuffix;
    /// Short form of an amount: 1500 gives "1.5K", 10^18 and more give "Exceded".
    static std::string CurrencyToString(double val);
};

} // namespace buzz
