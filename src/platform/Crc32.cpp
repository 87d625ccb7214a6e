/*
 * Checksums bytes one at a time through a table built at compile time.
 */
#include "platform/Crc32.h"

#include <array>

namespace buzz {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Works lowest bit first: 128 shifts down to 1, and the eighth step makes it 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> Table = MakeTable();

} // namespace

uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes change the result; empty input gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = Table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace buzz
