// The start of a committing data folder: finishes a commit whose record was written but
// whose renames did not all happen, drops the temporaries of a commit that never got its
// record, and when the files still do not match the record falls back to the generation
// before it. A folder without a record (written before commits existed) is taken as it
// is, as generation 0. A file that fails the folder's check (a save that fails its
// self-check, a file that does not parse) is set aside as NAME.rejected and the
// generation before is restored when it passes; a file that cannot be read is left alone.
#pragma once
#include "platform/CommitRecord.h"

#include <functional>
#include <string>

namespace buzz {

class DataFolder;

struct RecoveredCommit {
    long long generation = 0;
    /// The newest generation the record names (above `generation` after a fallback), so
    /// that later commits never take a number again.
    long long newestNumbered = 0;
    /// The files the record covers as they now are on the disk, checked against it.
    FolderImage files;
    /// What the start had to do beyond reading, for the log; empty when nothing.
    std::string note;
};

/// Whether a file's content is one the game can use.
using FileCheck = std::function<bool(std::string_view name, std::string_view content)>;

RecoveredCommit RecoverCommit(DataFolder& disk, const FileCheck& check = {});

} // namespace buzz
