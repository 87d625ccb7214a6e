// The data folder the game reads and writes: it keeps every file it has seen in memory,
// so each read sees the newest state, and collects the writes of a frame; the frame's
// end commits them as one generation of all its files, which a commit writer puts onto
// the disk folder underneath. A kill leaves the disk at the state after some frame,
// never between two files of one action.
#pragma once
#include "platform/CommitRecovery.h"
#include "platform/CommitWriter.h"
#include "platform/DataFolder.h"

#include <functional>
#include <memory>

namespace buzz {

class CommittingFolder final : public DataFolder {
  public:
    /// Background: on a thread of the writer's own (in the frame where there are no threads).
    enum class Writing { InFrame, Background };

    /// Recovers `disk` (see RecoverCommit, which `check` serves) and writes the later
    /// generations onto it.
    CommittingFolder(std::shared_ptr<DataFolder> disk, Writing writing, const FileCheck& check = {});
    /// The writer is made from a GenerationWriter on `disk` (tests pass their own).
    CommittingFolder(std::shared_ptr<DataFolder> disk,
                     const std::function<std::unique_ptr<CommitWriter>(GenerationWriter)>& makeWriter,
                     const FileCheck& check = {});
    ~CommittingFolder() override;

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    FileRead Fetch(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view content) override;
    bool Remove(std::string_view name) override;
    std::string PathOf(std::string_view name) const override;

    void Commit() override;
    void Flush() override;

    /// The newest generation committed (written or not).
    long long Generation() const { return generation_; }
    /// What the start found on the disk.
    const RecoveredCommit& Recovered() const { return recovered_; }
    /// Why the disk does not hold the newest generation, while that lasts.
    std::optional<std::string> Problem() const { return writer_->Problem(); }
    std::optional<std::string> SaveProblem() const override { return Problem(); }
    /// Called in the frame with every generation before it is handed to the writer.
    void SetOnCommit(std::function<void(const CommitSnapshot&)> onCommit) { onCommit_ = std::move(onCommit); }
    /// See GenerationWriter::SetWritePointHook; set before the first commit.
    void SetWritePointHook(std::function<void(long)> hook);
    /// See CommitWriter::SetSpacing.
    void SetWriteSpacing(CommitWriter::Clock::duration spacing) { writer_->SetSpacing(spacing); }

  private:
    void Remember(std::string_view name, std::optional<std::string> content) const;
    void ReportProblem();

    std::shared_ptr<DataFolder> disk_;
    RecoveredCommit recovered_;
    // Files read from the disk are remembered on first read, so the image is filled lazily.
    mutable FolderImage image_;
    long long generation_ = 0;
    bool dirty_ = false;
    std::function<void(long)> writePointHook_;
    std::unique_ptr<CommitWriter> writer_;
    std::function<void(const CommitSnapshot&)> onCommit_;
    std::optional<std::string> reportedProblem_;
};

} // namespace buzz
