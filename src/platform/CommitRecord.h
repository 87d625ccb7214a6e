// The record of one committed generation of the data folder: for every file the commit
// covers, its size and checksum (or that it is absent), and the same for the generation
// before, so a start can tell which generation the files on the disk belong to.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

/// What a file's content looked like when it was committed.
struct FileStamp {
    uint64_t size = 0;
    std::string checksum;

    static FileStamp Of(std::string_view content);
    bool operator==(const FileStamp&) const = default;
};

/// A file's content per name; nothing for a file that is absent.
using FolderImage = std::map<std::string, std::optional<std::string>, std::less<>>;
/// A file's stamp per name; nothing for a file that is absent.
using FolderStamps = std::map<std::string, std::optional<FileStamp>, std::less<>>;

FolderStamps StampsOf(const FolderImage& image);

/// One generation of the files, as the frame that made it left them.
struct CommitSnapshot {
    long long generation = 0;
    FolderImage files;
};

struct CommitRecord {
    static constexpr std::string_view FileName = "commit-record.json";
    /// A file's committed content goes here first, and is renamed over the file after the record.
    static std::string NextNameOf(std::string_view name) { return std::string(name) + ".next"; }
    /// The content a file had before the last commit that changed it.
    static std::string PreviousNameOf(std::string_view name) { return std::string(name) + ".previous"; }
    /// A file that was read and refused (failed its check), kept for a look later.
    static std::string RejectedNameOf(std::string_view name) { return std::string(name) + ".rejected"; }

    long long generation = 0;
    FolderStamps files;
    long long previousGeneration = 0;
    FolderStamps previousFiles;

    std::string ToJson() const;
    /// Nothing when the text is not a record this game wrote.
    static std::optional<CommitRecord> FromJson(std::string_view text);
};

} // namespace buzz
