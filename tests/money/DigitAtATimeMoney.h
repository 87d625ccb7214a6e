// The money arithmetic one digit at a time, as plain as it can be written: what the game's
// word-at-a-time arithmetic must give for every input. The differential tests and the
// differential fuzz target hold the two side by side.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace buzz::digit_at_a_time {

constexpr std::size_t MaxDigits = 96;

// Anything but '0'..'9' counts as 0.
inline int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Digit `i` counted from the least significant end; 0 past the start of the text.
inline int DigitFromEnd(std::string_view s, std::size_t i) {
    return i < s.size() ? DigitValue(s[s.size() - 1 - i]) : 0;
}

inline std::string StripZeros(std::string out) {
    const std::size_t first = out.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    out.erase(0, first);
    return out;
}

inline std::string AddMoney(std::string_view A, std::string_view B) {
    const std::size_t n = std::max(A.size(), B.size()) + 1;
    std::string out(n, '0');
    int carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = DigitFromEnd(A, i) + DigitFromEnd(B, i) + carry;
        carry = d >= 10 ? 1 : 0;
        out[n - 1 - i] = static_cast<char>('0' + d - 10 * carry);
    }
    out = StripZeros(std::move(out));
    if (out.size() > MaxDigits) return std::string(MaxDigits, '9');
    return out;
}

inline std::string SubtractMoney(std::string_view A, std::string_view B) {
    const std::size_t n = std::max(A.size(), B.size());
    std::string out(n, '0');
    int borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = DigitFromEnd(A, i) - DigitFromEnd(B, i) - borrow;
        borrow = d < 0 ? 1 : 0;
        out[n - 1 - i] = static_cast<char>('0' + d + 10 * borrow);
    }
    return StripZeros(std::move(out));
}

inline bool GreateNumberCheck(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return A.size() > B.size();
    for (std::size_t i = 0; i < A.size(); ++i) {
        const int a = DigitValue(A[i]);
        const int b = DigitValue(B[i]);
        if (a != b) return a > b;
    }
    return true;
}

inline std::string Canonical(std::string_view s) {
    std::string digits(s.size(), '0');
    for (std::size_t i = 0; i < s.size(); ++i)
        digits[i] = static_cast<char>('0' + DigitValue(s[i]));
    return StripZeros(std::move(digits));
}

inline bool Covers(std::string_view balance, std::string_view amount) {
    return GreateNumberCheck(Canonical(balance), Canonical(amount));
}

inline bool Spend(std::string& balance, std::string_view amount) {
    const std::string have = Canonical(balance);
    const std::string price = Canonical(amount);
    if (!GreateNumberCheck(have, price)) return false;
    balance = SubtractMoney(have, price);
    return true;
}

} // namespace buzz::digit_at_a_time
