// The files of saved progress that a start reads: the save file and the preference file.
// The storage checks them with these before the game sees them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class DataFolder;

namespace SavedFiles {

/// Whether `content` is one the game can use as the file `name`: a save that passes its
/// self-check, a preference file that parses. Any other file passes.
bool Usable(std::string_view name, std::string_view content);

/// A message for the player naming the first of the two files that exists but cannot be
/// read, and why; nothing when both can be read (or are missing).
std::optional<std::string> Unreadable(const DataFolder& folder);

} // namespace SavedFiles

} // namespace buzz
