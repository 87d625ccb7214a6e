/*
 * Appends one JSON line per saved generation to a file that stays open for the object's life. Open
 * has to succeed before Follow, which logs the files found on the disk as a "start" line and then
 * registers a callback that logs a "commit" line for each snapshot. Both go through Line, which
 * condenses the file images with DigestOf. The callback keeps this object and the session by
 * address, so both must still exist whenever a commit happens.
 */
#include "CommitLog.h"

#include "harness/GameSession.h"
#include "money/SaveLoad.h"
#include "platform/CommittingFolder.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace buzz {

namespace {

using nlohmann::ordered_json;

constexpr std::string_view PreferenceFile = "preferences.json";

// A file that is missing, has no content, is malformed or holds something other than an object
// comes back as an empty object. The parse is told not to throw, so a damaged save still gets its
// line.
ordered_json Parsed(const FolderImage& files, std::string_view name) {
    const auto found = files.find(name);
    if (found == files.end() || !found->second) return ordered_json::object();
    ordered_json parsed = ordered_json::parse(*found->second, nullptr, false);
    return parsed.is_object() ? parsed : ordered_json::object();
}

// The match is case-sensitive and may sit anywhere in the key: "PlayerLevel2" is taken,
// "playerlevel" is not.
bool IsLevelOrExperience(const std::string& key) {
    for (const char* part : {"Level", "EXP", "Count", "perHeadEarn"}) {
        if (key.find(part) != std::string::npos) return true;
    }
    return false;
}

// The digest of a generation's files, one JSON object.
ordered_json DigestOf(const FolderImage& files) {
    const ordered_json save = Parsed(files, SaveLoad::FileName);
    const ordered_json preferences = Parsed(files, PreferenceFile);
    // The contains test is needed because [] on a const object must not be given an absent key. An
    // absent field becomes null, so every digest has the same shape.
    const auto field = [&](const char* key) { return save.contains(key) ? save[key] : ordered_json(); };
    ordered_json digest;
    digest["money"] = field("currencyValue");
    digest["cash"] = field("Cash");
    digest["prices"] = {{"plant", field("PlantPrice")},     {"flower", field("FlowerPrice")},
                        {"levelUp", field("LevelUpPrice")}, {"speed", field("SpeedUpgrade")},
                        {"hiring", field("HiringUpgrade")}, {"earning", field("EarningUpgrade")}};
    ordered_json levels = ordered_json::object();
    for (const auto& [key, value] : preferences.items()) {
        if (IsLevelOrExperience(key)) levels[key] = value;
    }
    digest["levels"] = std::move(levels);
    // The whole of both files, so equal digests mean equal files.
    std::string both;
    // The fixed order and the closing zero byte keep the file boundary in the sum: "ab" then "c"
    // differs from "a" then "bc". The "<absent>" text tells a missing file from an empty one.
    for (const std::string_view name : {SaveLoad::FileName, PreferenceFile}) {
        const auto found = files.find(name);
        both += found != files.end() && found->second ? *found->second : std::string("<absent>");
        both += '\0';
    }
    digest["checksum"] = FileStamp::Of(both).checksum;
    return digest;
}

} // namespace

bool CommitLog::Open(const std::string& path) {
    // O_APPEND puts each write at the file's current end, so lines of earlier runs stay.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ >= 0) return true;
    std::cerr << "buzzwork-sim: cannot write the commit log " << path << ": " << std::strerror(errno) << "\n";
    return false;
}

CommitLog::~CommitLog() {
    if (fd_ >= 0) ::close(fd_);
}

void CommitLog::Follow(GameSession& session, const std::string& dataDir) {
    CommittingFolder* commits = session.Commits();
    if (!commits) return;
    // Nothing is written before the first frame ends, so the disk still holds what the start found.
    DiskDataFolder disk(dataDir);
    FolderImage found;
    for (const std::string_view name : {SaveLoad::FileName, PreferenceFile}) {
        const FileRead read = disk.Fetch(name);
        // A failed read is stored as no content and so digests like a missing file.
        found.emplace(name, read.Ok() ? std::optional<std::string>(read.content) : std::nullopt);
    }
    Line("start", commits->Recovered().generation, session.Frames(), found);
    // The frame count is read when the commit happens, not when the callback is registered.
    commits->SetOnCommit([this, &session](const CommitSnapshot& snapshot) {
        Line("commit", snapshot.generation, session.Frames(), snapshot.files);
    });
}

void CommitLog::Line(const std::string& kind, long long generation, long frame, const FolderImage& files) {
    const long long wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    ordered_json line;
    line["event"] = kind;
    line["generation"] = generation;
    line["frame"] = frame;
    line["wallMs"] = wallMs;
    line["digest"] = DigestOf(files);
    // One write per line, straight to the file, so a kill right after keeps it.
    const std::string text = line.dump() + "\n";
    if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::cerr << "buzzwork-sim: could not write the commit log: " << std::strerror(errno) << "\n";
}

} // namespace buzz
