/*
 * Text is first matched against a small decimal grammar and only then handed to strtod, which by
 * itself would accept more forms.
 */
#include "DecimalText.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace buzz {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Skips digits from `at`; how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at - start;
}

bool IsPlainDecimal(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += SkipDigits(text, at);
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "+" do not.
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (SkipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

} // namespace

std::optional<double> DecimalText::Parse(std::string_view text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    // strtod needs a closing zero byte, which a string_view does not promise.
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), nullptr);
    // "1e999" fits the grammar but overflows to infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace buzz
