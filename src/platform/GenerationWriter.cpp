/*
 * Brings a data folder from one generation to the next through temporaries, a synced record and
 * renames. Write first settles what the disk holds if the last attempt failed, then Steps compares
 * the snapshot with that image and touches only what differs. The remembered image and generation
 * move forward only after the last sync, so they describe a finished generation. A failure at any
 * step marks them as uncertain for the next call.
 */
#include "platform/GenerationWriter.h"

#include "platform/DataFolder.h"

#include <vector>

namespace buzz {

GenerationWriter::GenerationWriter(DataFolder& disk, RecoveredCommit start)
    : disk_(disk), durable_(std::move(start.files)), durableGeneration_(start.generation) {}

// Must be called just before each disk change so the numbering matches the steps. One changed file
// that already exists passes seven points: its temporary, the record's temporary, the record's
// rename, a sync, two renames and the last sync.
void GenerationWriter::WritePoint() {
    ++writePoints_;
    if (hook_) hook_(writePoints_);
}

bool GenerationWriter::Write(const CommitSnapshot& snapshot, std::string& reason) {
    if (uncertain_) {
        // A failed write may have stopped anywhere: find out what the disk holds now.
        RecoveredCommit now = RecoverCommit(disk_);
        // Without this reload the comparison in Steps would run against an image the failed
        // attempt may have outdated.
        durable_ = std::move(now.files);
        durableGeneration_ = now.generation;
        uncertain_ = false;
    }
    if (Steps(snapshot, reason)) return true;
    uncertain_ = true;
    return false;
}

bool GenerationWriter::Steps(const CommitSnapshot& snapshot, std::string& reason) {
    std::vector<std::string> changed;
    for (const auto& [name, content] : snapshot.files) {
        const auto found = durable_.find(name);
        // A name the disk image lacks counts as changed, and so does one whose content appears,
        // disappears or differs.
        if (found == durable_.end() || found->second != content) changed.push_back(name);
    }
    for (const std::string& name : changed) {
        const std::optional<std::string>& content = snapshot.files.at(name);
        // An empty optional means the file is absent in this generation: no temporary is written,
        // and below the old file is moved aside with nothing put in its place.
        if (!content) continue;
        WritePoint();
        if (!disk_.WriteSynced(CommitRecord::NextNameOf(name), *content, reason)) return false;
    }
    // The record carries the stamps of both the new generation and the one it replaces, so it must
    // be built before durable_ is updated.
    CommitRecord record{snapshot.generation, StampsOf(snapshot.files), durableGeneration_,
                        StampsOf(durable_)};
    const std::string recordNext = CommitRecord::NextNameOf(CommitRecord::FileName);
    WritePoint();
    if (!disk_.WriteSynced(recordNext, record.ToJson(), reason)) return false;
    WritePoint();
    if (!disk_.Rename(recordNext, CommitRecord::FileName, reason)) return false;
    // The record reaches the disk before any file is renamed over.
    WritePoint();
    if (!disk_.SyncFolder(reason)) return false;
    for (const std::string& name : changed) {
        // The old file is moved to its previous name first, which frees the name for the new one;
        // a file that is not there yet skips this.
        if (disk_.Exists(name)) {
            WritePoint();
            if (!disk_.Rename(name, CommitRecord::PreviousNameOf(name), reason)) return false;
        }
        if (snapshot.files.at(name)) {
            WritePoint();
            if (!disk_.Rename(CommitRecord::NextNameOf(name), name, reason)) return false;
        }
    }
    WritePoint();
    if (!disk_.SyncFolder(reason)) return false;
    durable_ = snapshot.files;
    durableGeneration_ = snapshot.generation;
    return true;
}

} // namespace buzz
