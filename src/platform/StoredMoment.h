// A moment kept in the preference store as the decimal text of the 64-bit local form
// (bit 63 marks a local time, the low 62 bits hold the UTC instant in 100 ns ticks).
// An absent or unreadable key reads as "1", the first tick of year 1.
#pragma once
#include "platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class PreferenceStore;

namespace StoredMoment {

/// The text an absent key reads as.
inline constexpr std::string_view Absent = "1";

/// The text a key holds for the moment `now`.
std::string TextOf(const DateTime& now);
/// Stores `now` under `key` (not saved to disk: the store's own save does that).
void Store(PreferenceStore& store, std::string_view key, const DateTime& now);
/// The stored moment, shown in the time zone of `now`.
DateTime Read(const PreferenceStore& store, std::string_view key, const DateTime& now);
/// Seconds from the stored moment to `now`; negative when the device clock was set back.
double SecondsSince(const PreferenceStore& store, std::string_view key, const DateTime& now);
/// The stored moment as `Read` gives it, or nothing when the key is absent or its text
/// is no moment (a reader that must not take those for the year 1).
std::optional<DateTime> Find(const PreferenceStore& store, std::string_view key, const DateTime& now);

} // namespace StoredMoment
} // namespace buzz
