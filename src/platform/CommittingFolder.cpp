/*
 * Serves a data folder from an image in memory and hands whole copies of that image to a writer as
 * numbered generations. Construction recovers the disk first and starts from the files found
 * there; later reads fill the image as names are asked for. Write and Remove change only the image
 * and mark it dirty, so nothing new reaches the writer until Commit, which polls the writer
 * instead when nothing has changed.
 */
#include "platform/CommittingFolder.h"

#include "platform/BackgroundWriter.h"
#include "platform/Log.h"

#include <algorithm>

namespace buzz {

namespace {

std::unique_ptr<CommitWriter> MakeWriter(CommittingFolder::Writing writing, GenerationWriter generations) {
#ifndef __EMSCRIPTEN__
    if (writing == CommittingFolder::Writing::Background)
        return std::make_unique<BackgroundWriter>(std::move(generations));
#else
    // The browser build has no threads: its commits are written in the frame.
    static_cast<void>(writing);
#endif
    return std::make_unique<InlineCommitWriter>(std::move(generations));
}

} // namespace

CommittingFolder::CommittingFolder(std::shared_ptr<DataFolder> disk, Writing writing, const FileCheck& check)
    : CommittingFolder(
          std::move(disk),
          [writing](GenerationWriter generations) { return MakeWriter(writing, std::move(generations)); },
          check) {}

CommittingFolder::CommittingFolder(
    std::shared_ptr<DataFolder> disk,
    const std::function<std::unique_ptr<CommitWriter>(GenerationWriter)>& makeWriter, const FileCheck& check)
    : disk_(std::move(disk)), recovered_(RecoverCommit(*disk_, check)) {
    if (!recovered_.note.empty()) Log::Warning("Data folder " + disk_->PathOf("") + ": " + recovered_.note);
    image_ = recovered_.files;
    // Counts on from the highest number used: after a fallback from 7 to 6 the next commit is 8.
    generation_ = std::max(recovered_.generation, recovered_.newestNumbered);
    GenerationWriter generations(*disk_, recovered_);
    // The hook is looked up at each call, so one set after construction still takes effect; this
    // folder has to outlive the writer for it.
    generations.SetWritePointHook([this](long point) {
        if (writePointHook_) writePointHook_(point);
    });
    writer_ = makeWriter(std::move(generations));
}

CommittingFolder::~CommittingFolder() {
    // Changes made since the last Commit would otherwise be lost with the image.
    Commit();
    Flush();
    // The writer goes first: its thread may still call the hook.
    writer_.reset();
}

void CommittingFolder::SetWritePointHook(std::function<void(long)> hook) {
    writePointHook_ = std::move(hook);
}

void CommittingFolder::Remember(std::string_view name, std::optional<std::string> content) const {
    image_.insert_or_assign(std::string(name), std::move(content));
}

bool CommittingFolder::Exists(std::string_view name) const {
    const FileRead read = Fetch(name);
    return read.status != FileRead::Status::Missing;
}

std::optional<std::string> CommittingFolder::Read(std::string_view name) const {
    FileRead read = Fetch(name);
    if (!read.Ok()) return std::nullopt;
    return std::move(read.content);
}

FileRead CommittingFolder::Fetch(std::string_view name) const {
    const auto found = image_.find(name);
    if (found != image_.end()) {
        // Known to be absent: answered without asking the disk.
        if (!found->second) return {};
        return {FileRead::Status::Read, *found->second, {}};
    }
    FileRead read = disk_->Fetch(name);
    // An unreadable file is not remembered: the next read asks the disk again.
    if (read.Ok())
        Remember(name, read.content);
    else if (read.status == FileRead::Status::Missing)
        Remember(name, std::nullopt);
    return read;
}

bool CommittingFolder::Write(std::string_view name, std::string_view content) {
    const auto found = image_.find(name);
    // Equal content makes no new generation. An absent file compares unequal even to empty
    // content, so creating an empty file is a change.
    if (found != image_.end() && found->second == content) return true;
    Remember(name, std::string(content));
    dirty_ = true;
    Changed(name);
    return true;
}

bool CommittingFolder::Remove(std::string_view name) {
    if (!Exists(name)) return false;
    Remember(name, std::nullopt);
    dirty_ = true;
    Changed(name);
    return true;
}

std::string CommittingFolder::PathOf(std::string_view name) const {
    return disk_->PathOf(name);
}

void CommittingFolder::Commit() {
    if (dirty_) {
        dirty_ = false;
        // The snapshot is a copy, so later writes to the image cannot alter a generation still
        // waiting in the writer.
        CommitSnapshot snapshot{++generation_, image_};
        // Comes before Submit, which takes the snapshot away.
        if (onCommit_) onCommit_(snapshot);
        writer_->Submit(std::move(snapshot));
    } else {
        writer_->Poll();
    }
    ReportProblem();
}

void CommittingFolder::Flush() {
    writer_->Flush();
    ReportProblem();
}

void CommittingFolder::ReportProblem() {
    std::optional<std::string> problem = writer_->Problem();
    // Runs after each Commit and Flush, so a failure that lasts is logged once, and again only if
    // its reason changes.
    if (problem == reportedProblem_) return;
    if (problem)
        Log::Warning("Progress can't be saved: " + *problem);
    else
        Log::Info("Progress is saved again");
    reportedProblem_ = std::move(problem);
}

} // namespace buzz
