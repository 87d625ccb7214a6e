// Eight decimal digits as one 64-bit word: checking, reading and writing them a word at a
// time, which is how the money arithmetic walks its strings. Digits are stored most
// significant first, so the word's lowest byte holds the highest digit (little-endian).
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace buzz::digit_words {

static_assert(std::endian::native == std::endian::little, "digit words assume a little-endian machine");

constexpr std::size_t Width = 8;
constexpr std::uint32_t Base = 100000000;
constexpr std::uint64_t Zeros = 0x3030303030303030;

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::uint64_t Load(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, Width);
    return word;
}

/// Whether all eight bytes are '0'..'9': every high nibble is 3, and stays 3 after adding 6.
inline bool AllDigits(std::uint64_t word) {
    constexpr std::uint64_t high = 0xF0F0F0F0F0F0F0F0;
    return ((word & high) | (((word + 0x0606060606060606) & high) >> 4)) == 0x3333333333333333;
}

/// The value of eight digit bytes: pairs, then fours, then all eight, by multiplication.
inline std::uint32_t Value(std::uint64_t word) {
    word -= Zeros;
    word = word * 10 + (word >> 8);
    constexpr std::uint64_t mask = 0x000000FF000000FF;
    constexpr std::uint64_t hundredsAndMillions = 100 + (1000000ULL << 32);
    constexpr std::uint64_t onesAndTenThousands = 1 + (10000ULL << 32);
    word = ((word & mask) * hundredsAndMillions + ((word >> 16) & mask) * onesAndTenThousands) >> 32;
    return static_cast<std::uint32_t>(word);
}

/// Word `k` counted from the least significant end of `s` (the first one may be short),
/// with every non-digit read as 0; 0 past the start of the text.
inline std::uint32_t WordFromEnd(std::string_view s, std::size_t k) {
    if (Width * k >= s.size()) return 0;
    const std::size_t end = s.size() - Width * k;
    char bytes[Width];
    if (end >= Width) {
        std::memcpy(bytes, s.data() + end - Width, Width);
    } else {
        std::memset(bytes, '0', Width);
        std::memcpy(bytes + Width - end, s.data(), end);
    }
    std::uint64_t word = Load(bytes);
    if (!AllDigits(word)) {
        for (char& c : bytes)
            if (!IsDigit(c)) c = '0';
        word = Load(bytes);
    }
    return Value(word);
}

inline constexpr std::array<char, 200> Pairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

/// Writes `value` (below 10^8) as eight digits, zeros in front.
inline void Write(char* out, std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    std::memcpy(out, &Pairs[2 * (high / 100)], 2);
    std::memcpy(out + 2, &Pairs[2 * (high % 100)], 2);
    std::memcpy(out + 4, &Pairs[2 * (low / 100)], 2);
    std::memcpy(out + 6, &Pairs[2 * (low % 100)], 2);
}

/// Copies `s` to `out`, every non-digit as '0'.
inline void CopyDigits(char* out, std::string_view s) {
    std::memcpy(out, s.data(), s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!IsDigit(out[i])) out[i] = '0';
}

/// `s` without the characters in front that read as 0 (zeros and non-digits).
inline std::string_view SkipLeadingZeroValues(std::string_view s) {
    std::size_t first = 0;
    while (first < s.size() && (s[first] == '0' || !IsDigit(s[first])))
        ++first;
    return s.substr(first);
}

} // namespace buzz::digit_words
