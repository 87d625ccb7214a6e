#include "platform/StoredMoment.h"

#include "platform/PreferenceStore.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace buzz::StoredMoment {

std::string TextOf(const DateTime& now) {
    return DateTime::LocalFromUtcTicks(now.UtcTicks(), now.OffsetSeconds()).ToBinaryText();
}

void Store(PreferenceStore& store, std::string_view key, const DateTime& now) {
    // Written on the stack: the offline clock stores its moment every few seconds of play,
    // and a frame that does so must not reach for the heap.
    char text[24];
    const int64_t binary = DateTime::LocalFromUtcTicks(now.UtcTicks(), now.OffsetSeconds()).ToBinary();
    const auto end = std::to_chars(std::begin(text), std::end(text), binary).ptr;
    store.SetString(key, std::string_view(text, static_cast<std::size_t>(end - text)));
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
