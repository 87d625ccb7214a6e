/*
 * Converts three bytes at a time through a 24-bit group, cut into four 6-bit indices into
 * Alphabet. Decode is strict and takes just the text Encode gives for the same bytes, so a space,
 * a line break or missing padding makes it fail. Empty input gives an empty string both ways.
 */
#include "platform/Base64.h"

#include <algorithm>
#include <cstdint>

namespace buzz::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    const size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes need n + 1 letters: "M" is 0x4D, its group 0x4D0000, its indices 19 and 16, its
        // text "TQ==".
        for (size_t k = 0; k < 4; ++k)
            text += k <= n ? Alphabet[(group >> (18 - 6 * k)) & 0x3Fu] : '=';
    }
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Anywhere else '=' falls through to ValueOf, which gives -1 for it.
            if (c == '=' && last && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int value = ValueOf(c);
            // A letter after padding, or padding anywhere but the end.
            if (value < 0 || padding > 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        // Each padding mark takes off one byte. "TQ==" gives 0x4D and leaves the low 16 bits zero;
        // "TR==" leaves 0x1000 there and is refused.
        for (size_t k = 0; k < 3 - padding; ++k)
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFFu);
        // Bits left over under the padding would make two texts of the same bytes.
        if ((group & ((1u << (8 * padding)) - 1u)) != 0) return std::nullopt;
    }
    return bytes;
}

} // namespace buzz::Base64
