/*
 * Keeps typed settings in one sorted map and converts them to and from JSON text. A read gives
 * back the caller's default when the key is missing or holds another type, so a stored int is not
 * readable as a float. Writes touch only memory and then take a new version number, which lets
 * readers cache what they read. The file backend loads once, in its constructor, and reaches the
 * disk again when saved, writing the whole map each time.
 */
#include "platform/PreferenceStore.h"

#include "platform/DataFolder.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace buzz {

std::uint64_t PreferenceStore::NextVersion() {
    // One count for all stores: a store made where an old one was never repeats its version.
    static std::atomic<std::uint64_t> last{0};
    // The atomic increment hands concurrent callers different numbers and starts at 1, so no store
    // ever has version 0.
    return ++last;
}

void PreferenceStore::Changed() {
    version_ = NextVersion();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    }
    return std::string(defaultValue);
}

// A key already stored is assigned in place: saving the same keys again allocates nothing.
template <class T> void PreferenceStore::Assign(std::string_view key, T&& value) {
    // The map's transparent comparison looks the key up without building a string; only a new key
    // is copied. Assigning may also change the stored type, for example from int to float.
    const auto found = values_.find(key);
    if (found != values_.end())
        found->second = std::forward<T>(value);
    else
        values_.emplace(std::string(key), std::forward<T>(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Assign(key, value);
    Changed();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Assign(key, value);
    Changed();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto found = values_.find(key);
    // Assigning into the string already held can reuse its buffer; a missing key or a value of
    // another type needs a fresh string.
    if (found != values_.end() && std::holds_alternative<std::string>(found->second))
        std::get<std::string>(found->second).assign(value);
    else
        Assign(key, std::string(value));
    Changed();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    // The version moves even when the key was absent, which costs a caching reader one needless
    // read.
    Changed();
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    Changed();
}

std::string PreferenceStore::Text() const {
    JsonScalarList members;
    members.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* integer = std::get_if<int>(&value))
            members.emplace_back(key, static_cast<long long>(*integer));
        else if (const float* number = std::get_if<float>(&value))
            members.emplace_back(key, static_cast<double>(*number));
        else
            members.emplace_back(key, std::get<std::string>(value));
    }
    return WriteJsonScalars(members);
}

bool PreferenceStore::Adopt(std::string_view text) {
    const std::optional<JsonScalarList> members = ReadJsonScalars(text);
    // Parsing finishes before the map is touched, so a failure leaves both values and version as
    // they were.
    if (!members) return false;
    Adopt(*members);
    return true;
}

void PreferenceStore::Adopt(const JsonScalarList& members) {
    values_.clear();
    for (const auto& [key, value] : members) {
        if (const auto* integer = std::get_if<long long>(&value)) {
            // Checked before narrowing: 3000000000 fits a long long but not a 32-bit int, so its
            // key is left out and later reads give their default.
            if (*integer >= std::numeric_limits<int>::min() && *integer <= std::numeric_limits<int>::max()) {
                values_.insert_or_assign(key, static_cast<int>(*integer));
            }
        } else if (const auto* number = std::get_if<double>(&value)) {
            // Written from a float, so the conversion back is exact; a hand-edited number
            // that no float holds is dropped like an unknown key.
            if (std::isfinite(*number) && std::abs(*number) > std::numeric_limits<float>::max()) continue;
            // An infinity passes the test above and stays one; 1e39, finite but over the float
            // maximum of about 3.4e38, does not get here.
            values_.insert_or_assign(key, static_cast<float>(*number));
        } else {
            values_.insert_or_assign(key, std::get<std::string>(value));
        }
    }
    Changed();
}

FilePreferenceStore::FilePreferenceStore(DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
    const std::optional<std::string> text = folder_.Read(fileName_);
    if (!text) return;
    const std::optional<JsonScalarList> members = ReadJsonScalars(*text);
    if (!members) {
        // Keep the broken file for a look later; the next save would replace it.
        folder_.Write(fileName_ + ".broken", *text);
        Log::Warning("Preference file " + folder_.PathOf(fileName_) +
                     " is broken; starting with empty preferences");
        return;
    }
    Adopt(*members);
}

void FilePreferenceStore::Save() {
    folder_.Write(fileName_, Text());
    ++saveCount_;
}

} // namespace buzz
