// Base64 with the standard alphabet and padding: bytes as text that survives a copy and
// paste, a download and a text field.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace buzz::Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when `text` is not padded base64 of the standard alphabet.
std::optional<std::string> Decode(std::string_view text);

} // namespace buzz::Base64
