// CRC-32 (the polynomial of zip and PNG): a check that catches a changed, dropped or
// swapped character in a text a player copies by hand.
#pragma once
#include <cstdint>
#include <string_view>

namespace buzz {

uint32_t Crc32(std::string_view bytes);

} // namespace buzz
