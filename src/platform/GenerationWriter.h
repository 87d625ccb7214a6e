// Puts committed generations onto a data folder, one after another: the changed files go
// to temporaries and are synced, then the record is written and synced, then the files
// are renamed into place. A kill at any step leaves the disk at the generation before or
// (once the record is in place) lets the next start finish this one. It remembers what
// the disk holds, so each generation writes only the files that changed since.
#pragma once
#include "platform/CommitRecovery.h"

#include <functional>
#include <string>

namespace buzz {

class DataFolder;

class GenerationWriter {
  public:
    /// `start` is what the folder's recovery found on the disk.
    GenerationWriter(DataFolder& disk, RecoveredCommit start);

    /// Writes `snapshot`; false with the reason at the first step that failed (the next
    /// write first recovers the disk to a known generation).
    bool Write(const CommitSnapshot& snapshot, std::string& reason);
    long long DurableGeneration() const { return durableGeneration_; }

    /// Called before every step that changes the disk, with the step's number counted from 1.
    void SetWritePointHook(std::function<void(long)> hook) { hook_ = std::move(hook); }

  private:
    bool Steps(const CommitSnapshot& snapshot, std::string& reason);
    void WritePoint();

    DataFolder& disk_;
    FolderImage durable_;
    long long durableGeneration_ = 0;
    bool uncertain_ = false;
    long writePoints_ = 0;
    std::function<void(long)> hook_;
};

} // namespace buzz
