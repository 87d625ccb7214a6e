/*
 * Maps file operations onto local storage keys made of the prefix and the file name. Read, Write
 * and Remove refuse a name that is not plain before they reach the JavaScript helpers, which turn
 * storage exceptions into return codes. Changes are announced through Changed only once the
 * storage has accepted them.
 */
#include "LocalStorageFolder.h"

#include "platform/Log.h"

#include <emscripten.h>

#include <vector>

namespace buzz {

namespace {

// clang-format off
// Length of the value plus its terminator, copied when it fits `capacity`; -1 when
// there is no such key or no storage.
EM_JS(int, js_local_get, (const char* key, char* buffer, int capacity), {
    try {
        var value = localStorage.getItem(UTF8ToString(key));
        if (value === null) return -1;
        // Counted in UTF-8 bytes, not JavaScript characters, since the buffer on the C++ side is
        // sized in bytes.
        var needed = lengthBytesUTF8(value) + 1;
        if (needed <= capacity) stringToUTF8(value, buffer, capacity);
        return needed;
    } catch (e) {
        return -1;
    }
});

// 1 when stored; 0 (and the reason on the console) when the storage is full or closed.
EM_JS(int, js_local_set, (const char* key, const char* data, int size), {
    try {
        // The explicit size bounds the read, because the content comes from a string_view without
        // a promised terminator.
        localStorage.setItem(UTF8ToString(key), UTF8ToString(data, size));
        return 1;
    } catch (e) {
        console.warn("local storage refused a write: " + (e && e.name ? e.name : e));
        return 0;
    }
});

// removeItem does not tell whether the key existed, so it is looked up first; the result is 1 only
// for a key that was there.
EM_JS(int, js_local_remove, (const char* key), {
    try {
        var had = localStorage.getItem(UTF8ToString(key)) !== null;
        localStorage.removeItem(UTF8ToString(key));
        return had ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

bool IsPlainName(std::string_view name) {
    // The explicit length 3 puts the NUL character into the forbidden set; without it the literal
    // would end before that NUL. "a/b" is refused, "a.b" passes.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace

bool LocalStorageFolder::Exists(std::string_view name) const {
    return Read(name).has_value();
}

std::optional<std::string> LocalStorageFolder::Read(std::string_view name) const {
    if (!IsPlainName(name)) return std::nullopt;
    const std::string key = PathOf(name);
    std::vector<char> buffer(4096);
    int needed = js_local_get(key.c_str(), buffer.data(), static_cast<int>(buffer.size()));
    // A value of 5000 bytes needs 5001, so the first call copies nothing and the second fills the
    // enlarged buffer.
    if (needed > static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<size_t>(needed));
        needed = js_local_get(key.c_str(), buffer.data(), static_cast<int>(buffer.size()));
    }
    // An empty value needs 1 and comes back as an empty string, distinct from -1 for a missing
    // one. A value that grew between the two calls counts as unreadable.
    if (needed < 1 || needed > static_cast<int>(buffer.size())) return std::nullopt;
    return std::string(buffer.data(), static_cast<size_t>(needed - 1));
}

bool LocalStorageFolder::Write(std::string_view name, std::string_view content) {
    if (!IsPlainName(name)) {
        Log::Warning("Local storage: refused the name \"" + std::string(name) + "\"");
        return false;
    }
    const std::string key = PathOf(name);
    if (!js_local_set(key.c_str(), content.data(), static_cast<int>(content.size()))) {
        Log::Warning("Local storage: could not store " + key +
                     " (full or unavailable); the last good copy stays");
        return false;
    }
    Changed(name);
    return true;
}

bool LocalStorageFolder::Remove(std::string_view name) {
    if (!IsPlainName(name)) return false;
    const bool removed = js_local_remove(PathOf(name).c_str()) != 0;
    if (removed) Changed(name);
    return removed;
}

std::string LocalStorageFolder::PathOf(std::string_view name) const {
    return prefix_ + std::string(name);
}

} // namespace buzz
