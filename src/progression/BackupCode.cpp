#include "progression/BackupCode.h"

#include "money/SaveLoad.h"
#include "platform/Base64.h"
#include "platform/Crc32.h"
#include "platform/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace buzz::BackupCode {

namespace {

using nlohmann::ordered_json;

constexpr std::string_view SaveMember = "save", PreferencesMember = "preferences";

std::string CheckOf(std::string_view sealed) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(Crc32(sealed)));
    return text;
}

// What a paste, a text editor or another system may put around or inside the code: ASCII
// spaces and line breaks, and in UTF-8 the no-break space, the zero-width space and the
// byte order mark.
constexpr std::string_view WideSpaces[] = {"\xC2\xA0", "\xE2\x80\x8B", "\xEF\xBB\xBF"};

std::string WithoutSpaces(std::string_view code) {
    std::string kept;
    kept.reserve(code.size());
    for (size_t at = 0; at < code.size();) {
        const char c = code[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at;
            continue;
        }
        bool wide = false;
        for (const std::string_view space : WideSpaces)
            if (code.substr(at).starts_with(space)) {
                at += space.size();
                wide = true;
                break;
            }
        if (!wide) kept += code[at++];
    }
    return kept;
}

Reading Refused(Refusal refusal) {
    return {.contents = std::nullopt, .refusal = refusal};
}

std::optional<BackupContents> ContentsOf(std::string_view payload) {
    const std::optional<std::string> text = Base64::Decode(payload);
    if (!text) return std::nullopt;
    if (!JsonNestsWithin(*text, MaxJsonNesting)) return std::nullopt;
    const ordered_json object = ordered_json::parse(*text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const auto save = object.find(SaveMember), preferences = object.find(PreferencesMember);
    if (save == object.end() || !save->is_string() || preferences == object.end() ||
        !preferences->is_string())
        return std::nullopt;
    return BackupContents{save->get<std::string>(), preferences->get<std::string>()};
}

} // namespace

std::string Encode(const BackupContents& contents) {
    ordered_json object;
    object[SaveMember] = contents.save;
    object[PreferencesMember] = contents.preferences;
    // Invalid UTF-8 goes in as U+FFFD, as the files' own writers put it.
    const std::string payload = object.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    const std::string sealed = std::string(Prefix) + std::to_string(Version) + ":" + Base64::Encode(payload);
    return sealed + ":" + CheckOf(sealed);
}

Reading Decode(std::string_view input) {
    if (input.size() > MaxCodeBytes) return Refused(Refusal::TooLong);
    const std::string spaced = WithoutSpaces(input);
    // Words pasted in front of the code ("my code: BUZZWORK-...") are no part of it.
    const size_t start = spaced.find(Prefix);
    if (start == std::string::npos) return Refused(Refusal::Foreign);
    const std::string_view code = std::string_view(spaced).substr(start);
    const std::string_view rest = code.substr(Prefix.size());
    int version = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), version);
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != ':')
        return Refused(Refusal::Damaged);
    if (version < 1) return Refused(Refusal::Damaged);
    // Every version seals its code with the same check, so a code that fails it is damaged,
    // whatever version it names; one that holds it and is newer is refused unread.
    const size_t checkAt = code.rfind(':');
    const size_t payloadAt = static_cast<size_t>(end - code.data()) + 1;
    if (checkAt < payloadAt || CheckOf(code.substr(0, checkAt)) != code.substr(checkAt + 1))
        return Refused(Refusal::Damaged);
    if (version > Version) return Refused(Refusal::Newer);
    std::optional<BackupContents> contents = ContentsOf(code.substr(payloadAt, checkAt - payloadAt));
    if (!contents) return Refused(Refusal::Damaged);
    if (!SaveLoad::PassesSelfCheck(contents->save) || !ReadJsonScalars(contents->preferences))
        return Refused(Refusal::FailsSelfCheck);
    return {.contents = std::move(contents), .refusal = Refusal::None};
}

std::string_view Message(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return "";
    case Refusal::Foreign:
        return "This is not a Buzzwork backup code.";
    case Refusal::Newer:
        return "This code comes from a newer Buzzwork. Update the game to import it.";
    case Refusal::Damaged:
        return "This code is damaged. Copy the whole code again.";
    case Refusal::TooLong:
        return "This is far too long to be a Buzzwork backup code.";
    case Refusal::FailsSelfCheck:
        return "The progress in this code was changed outside the game.";
    }
    return "";
}

} // namespace buzz::BackupCode
