/*
 * Brings the files on the disk into line with the commit record at start, and reports what they
 * then hold. RecoverCommit first rolls each recorded file forward, then compares the results with
 * the record's stamps and, when they are whole, runs the check. If a file mismatches or is
 * refused, it gathers the generation before from current and .previous files and writes that back,
 * provided it is complete and passes. Later steps read the disk again, so they depend on the
 * renames done before them.
 */
#include "platform/CommitRecovery.h"

#include "platform/DataFolder.h"

namespace buzz {

namespace {

bool Matches(const FileRead& read, const std::optional<FileStamp>& stamp) {
    // An unreadable file matches neither case: it is not known to be absent, and its content
    // cannot be compared.
    if (!stamp) return read.status == FileRead::Status::Missing;
    return read.Ok() && FileStamp::Of(read.content) == *stamp;
}

std::optional<std::string> ContentOf(const FileRead& read) {
    if (!read.Ok()) return std::nullopt;
    return read.content;
}

void AddNote(std::string& note, const std::string& line) {
    if (!note.empty()) note += "; ";
    note += line;
}

// Finishes the commit of one file: its next content goes in place, the old one aside.
// Returns the file as it is afterwards.
FileRead RollForward(DataFolder& disk, const std::string& name, const std::optional<FileStamp>& stamp,
                     std::string& note) {
    FileRead current = disk.Fetch(name);
    const std::string nextName = CommitRecord::NextNameOf(name);
    FileRead next = disk.Fetch(nextName);
    std::string reason;
    // Past this step a next file is either the recorded content or treated as missing; for a
    // recorded removal any next file is stale.
    if (next.status != FileRead::Status::Missing && !(stamp && Matches(next, stamp))) {
        // The temporary of a commit that never got its record.
        disk.Remove(nextName);
        next = {};
    }
    // Already in place, through an earlier rename or because the commit left it unchanged; a
    // matching next file is then a spare copy.
    if (Matches(current, stamp)) {
        if (next.Ok()) disk.Remove(nextName);
        return current;
    }
    // Without the next content (and not a removal) there is nothing to finish.
    if (stamp && !next.Ok()) return current;
    // The old content moves first, since PreviousGeneration looks for it under the .previous name;
    // for a recorded removal this move is the removal. If the start is cut off after it, the next
    // one finds the name missing and the next file still there, and carries on with the second
    // rename.
    if (current.Ok() && !disk.Rename(name, CommitRecord::PreviousNameOf(name), reason))
        AddNote(note, "could not set aside " + name + ": " + reason);
    if (next.Ok() && !disk.Rename(nextName, name, reason))
        AddNote(note, "could not finish " + name + ": " + reason);
    // Read again so the caller judges what is on the disk, not what the renames reported.
    return disk.Fetch(name);
}

bool AllPass(const FolderImage& files, const FileCheck& check) {
    for (const auto& [name, content] : files) {
        // Absent files pass, and so does everything when no check was given.
        if (content && check && !check(name, *content)) return false;
    }
    return true;
}

// The generation before the record's, if every file of it is still on the disk.
std::optional<FolderImage> PreviousGeneration(DataFolder& disk, const CommitRecord& record) {
    FolderImage image;
    for (const auto& [name, stamp] : record.previousFiles) {
        const FileRead current = disk.Fetch(name);
        const FileRead previous = disk.Fetch(CommitRecord::PreviousNameOf(name));
        // A file the last commit left alone still matches under its own name; one it changed is
        // looked for as .previous. If a changed and b did not, the image takes a.previous and b.
        if (Matches(current, stamp))
            image.emplace(name, ContentOf(current));
        else if (stamp && Matches(previous, stamp))
            image.emplace(name, ContentOf(previous));
        else
            return std::nullopt;
    }
    return image;
}

// Puts `previous` back in place of the record's generation; a file it replaces is kept aside.
void Restore(DataFolder& disk, const FolderImage& previous, std::string& note) {
    for (const auto& [name, content] : previous) {
        const FileRead current = disk.Fetch(name);
        // Files the two generations share are not copied aside.
        if (current.Ok() && current.content != content)
            disk.Write(CommitRecord::RejectedNameOf(name), current.content);
        const bool restored =
            content ? disk.Write(name, *content) : (!disk.Exists(name) || disk.Remove(name));
        if (!restored) AddNote(note, "could not write " + name);
    }
}

} // namespace

RecoveredCommit RecoverCommit(DataFolder& disk, const FileCheck& check) {
    RecoveredCommit recovered;
    const std::string recordNext = CommitRecord::NextNameOf(CommitRecord::FileName);
    if (disk.Exists(recordNext)) disk.Remove(recordNext);
    const FileRead recordFile = disk.Fetch(CommitRecord::FileName);
    if (recordFile.status == FileRead::Status::Missing) return recovered;
    const std::optional<CommitRecord> record =
        recordFile.Ok() ? CommitRecord::FromJson(recordFile.content) : std::nullopt;
    if (!record) {
        recovered.note = "the commit record " + disk.PathOf(CommitRecord::FileName) + " could not be read (" +
                         (recordFile.Ok() ? std::string("not a commit record") : recordFile.reason) +
                         "); the files are taken as they are";
        return recovered;
    }
    bool complete = true;
    bool unreadable = false;
    for (const auto& [name, stamp] : record->files) {
        const FileRead now = RollForward(disk, name, stamp, recovered.note);
        if (!Matches(now, stamp)) complete = false;
        if (now.status == FileRead::Status::Unreadable)
            unreadable = true;
        else
            recovered.files.emplace(name, ContentOf(now));
    }
    recovered.generation = record->generation;
    recovered.newestNumbered = record->generation;
    // A file that cannot be read is the player's to see; nothing is written over it.
    if (unreadable || (complete && AllPass(recovered.files, check))) return recovered;
    std::optional<FolderImage> previous = PreviousGeneration(disk, *record);
    if (previous && !AllPass(*previous, check)) previous.reset();
    if (complete) {
        // Whole, but refused: kept aside, and the generation before taken when it passes.
        for (const auto& [name, content] : recovered.files) {
            if (!content || !check || check(name, *content)) continue;
            // Restore makes this copy when it replaces the file, so it is made here only when no
            // restore follows; the refused file then also stays in place.
            if (!previous) disk.Write(CommitRecord::RejectedNameOf(name), *content);
            AddNote(recovered.note,
                    name + " failed its check; it is kept as " + CommitRecord::RejectedNameOf(name));
        }
        if (!previous) return recovered;
    }
    if (previous) {
        Restore(disk, *previous, recovered.note);
        AddNote(recovered.note, std::string(complete ? ""
                                                     : "the files did not match generation " +
                                                           std::to_string(record->generation) + "; ") +
                                    "restored generation " + std::to_string(record->previousGeneration));
        recovered.files = std::move(*previous);
        // newestNumbered keeps the record's number: falling back from 7 to 6 leaves it at 7.
        recovered.generation = record->previousGeneration;
        return recovered;
    }
    AddNote(recovered.note, "the files do not match the commit record of generation " +
                                std::to_string(record->generation) + "; they are taken as they are");
    return recovered;
}

} // namespace buzz
