#include "money/ShortAmount.h"

#include "platform/NumberFormat.h"

namespace buzz {

const std::array<std::string_view, 6> ShortAmount::Currencysuffix = {"", "K", "M", "B", "T", "Q"};

std::string ShortAmount::CurrencyToString(double val) {
    std::size_t i = 0;
    while (val >= 1000) {
        val /= 1000;
        ++i;
        if (i == Currencysuffix.size()) return "Exceded";
    }
    // The rounding comes after the division, so 999999 shows as "1000K".
    return NumberFormat::Pattern(val, "0.##") + std::string(Currencysuffix[i]);
}

} // namespace buzz
