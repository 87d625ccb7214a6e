#include "platform/StoredMoment.h"

#include "platform/PreferenceStore.h"

#include <string>

namespace buzz::StoredMoment {

std::string TextOf(const DateTime& now) {
    return DateTime::LocalFromUtcTicks(now.UtcTicks(), now.OffsetSeconds()).ToBinaryText();
}

void Store(PreferenceStore& store, std::string_view key, const DateTime& now) {
    store.SetString(key, TextOf(now));
}

DateTime Read(const PreferenceStore& store, std::string_view key, const DateTime& now) {
    const std::string text = store.GetString(key, Absent);
    if (auto moment = DateTime::ParseBinary(text, now.OffsetSeconds())) return *moment;
    return *DateTime::ParseBinary(Absent, now.OffsetSeconds());
}

double SecondsSince(const PreferenceStore& store, std::string_view key, const DateTime& now) {
    return (now - Read(store, key, now)).TotalSeconds();
}

std::optional<DateTime> Find(const PreferenceStore& store, std::string_view key, const DateTime& now) {
    if (!store.HasKey(key)) return std::nullopt;
    return DateTime::ParseBinary(store.GetString(key, Absent), now.OffsetSeconds());
}

} // namespace buzz::StoredMoment
