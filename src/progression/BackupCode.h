// The backup code: the save file and the preference file as one text a player can copy,
// download or keep in a file. It reads "BUZZWORK-BACKUP-<version>:<payload>:<check>", the
// payload being base64 of a JSON object of the two files and the check the CRC-32 of all
// before it in hexadecimal. Reading it refuses a code of another game, of a newer version
// or with a changed or missing character, and progress that fails the save's self-check.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

/// The two files of saved progress, as their texts.
struct BackupContents {
    std::string save;
    std::string preferences;

    bool operator==(const BackupContents&) const = default;
};

namespace BackupCode {

inline constexpr std::string_view Prefix = "BUZZWORK-BACKUP-";
/// The version this game writes and the newest it reads.
inline constexpr int Version = 1;
/// A code of real progress is a few kilobytes; anything far longer is refused unread.
inline constexpr size_t MaxCodeBytes = 1 << 20;

enum class Refusal { None, Foreign, Newer, Damaged, FailsSelfCheck, TooLong };

struct Reading {
    std::optional<BackupContents> contents;
    Refusal refusal = Refusal::None;
};

std::string Encode(const BackupContents& contents);
/// The contents of `code`, or why it is refused. Spaces and line breaks (a no-break space,
/// a zero-width space and a byte order mark among them) are left out first, as a paste or a
/// text editor may add them, and so are words in front of the code.
Reading Decode(std::string_view code);
/// The sentence the player reads for a refusal.
std::string_view Message(Refusal refusal);

} // namespace BackupCode
} // namespace buzz
