/*
 * Turns file contents into stamps of size and checksum, and a commit record into JSON text and
 * back. StampsOf stamps a whole image; ToJson and FromJson share the key names and the use of null
 * for an absent file, so both sides have to change together. Reading is all or nothing: one
 * missing or mistyped field makes the whole record count as none.
 */
#include "platform/CommitRecord.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace buzz {

namespace {

using nlohmann::json;

// FNV-1a, 64 bits: catches a torn or stale file, which is all the record asks of it.
std::string ChecksumOf(std::string_view content) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : content) {
        // char may be signed; without the cast a byte of 0x80 or more would be sign-extended and
        // flip the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    // 16 hex digits, zero-padded, and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

json StampsToJson(const FolderStamps& stamps) {
    json out = json::object();
    for (const auto& [name, stamp] : stamps) {
        out[name] = stamp ? json{{"size", stamp->size}, {"checksum", stamp->checksum}} : json();
    }
    return out;
}

std::optional<FolderStamps> StampsFromJson(const json& in) {
    if (!in.is_object()) return std::nullopt;
    FolderStamps stamps;
    for (const auto& [name, stamp] : in.items()) {
        if (stamp.is_null()) {
            stamps.emplace(name, std::nullopt);
            continue;
        }
        // JSON numbers below zero or with a fraction are not unsigned, so such a size is refused
        // before get could convert it.
        if (!stamp.is_object() || !stamp.contains("size") || !stamp["size"].is_number_unsigned() ||
            !stamp.contains("checksum") || !stamp["checksum"].is_string())
            return std::nullopt;
        stamps.emplace(name, FileStamp{stamp["size"].get<uint64_t>(), stamp["checksum"].get<std::string>()});
    }
    return stamps;
}

} // namespace

FileStamp FileStamp::Of(std::string_view content) {
    return {content.size(), ChecksumOf(content)};
}

FolderStamps StampsOf(const FolderImage& image) {
    FolderStamps stamps;
    for (const auto& [name, content] : image) {
        stamps.emplace(name, content ? std::optional<FileStamp>(FileStamp::Of(*content)) : std::nullopt);
    }
    return stamps;
}

std::string CommitRecord::ToJson() const {
    const json out = {{"generation", generation},
                      {"files", StampsToJson(files)},
                      {"previousGeneration", previousGeneration},
                      {"previousFiles", StampsToJson(previousFiles)}};
    return out.dump(4) + "\n";
}

std::optional<CommitRecord> CommitRecord::FromJson(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the next test.
    const json in = json::parse(text, nullptr, false);
    if (!in.is_object()) return std::nullopt;
    const auto number = [&](const char* key) -> std::optional<long long> {
        if (!in.contains(key) || !in[key].is_number_integer()) return std::nullopt;
        return in[key].get<long long>();
    };
    const std::optional<long long> generation = number("generation");
    const std::optional<long long> previousGeneration = number("previousGeneration");
    // Tested before the lookups below: on a const json, operator[] must not be given a missing
    // key.
    if (!generation || !previousGeneration || !in.contains("files") || !in.contains("previousFiles"))
        return std::nullopt;
    std::optional<FolderStamps> files = StampsFromJson(in["files"]);
    std::optional<FolderStamps> previousFiles = StampsFromJson(in["previousFiles"]);
    if (!files || !previousFiles) return std::nullopt;
    return CommitRecord{*generation, std::move(*files), *previousGeneration, std::move(*previousFiles)};
}

} // namespace buzz
