// The application's persistent data folder. Every write replaces the file atomically
// (a temporary file, then a rename), so a process killed mid-write leaves the old or
// the new file, never a broken one. The commit steps (a synced write in place, a rename,
// a sync of the folder) serve the committing folder, which makes several files change
// together.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

/// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string content;
    /// Why an unreadable file could not be read ("Permission denied", "Is a directory" ...).
    std::string reason;

    bool Ok() const { return status == Status::Read; }
};

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual bool Exists(std::string_view name) const = 0;
    /// The file's bytes, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// The file's bytes, or whether it is missing or could not be read and why.
    virtual FileRead Fetch(std::string_view name) const;
    /// Replaces the whole file; false (and a logged warning) when it could not be written.
    virtual bool Write(std::string_view name, std::string_view content) = 0;
    virtual bool Remove(std::string_view name) = 0;
    /// A path for messages; not a promise that the file lives on a disk.
    virtual std::string PathOf(std::string_view name) const = 0;

    /// Writes the file in place and waits until its bytes are on the disk; false with the
    /// reason when a step failed. Only for temporaries: a kill leaves a partial file.
    virtual bool WriteSynced(std::string_view name, std::string_view content, std::string& reason);
    /// Moves `from` over `to` in one step; false with the reason when it failed.
    virtual bool Rename(std::string_view from, std::string_view to, std::string& reason);
    /// Waits until the folder's entries (names made or renamed) are on the disk.
    virtual bool SyncFolder(std::string& reason);

    /// Ends a frame: a folder that collects writes commits them here as one generation.
    virtual void Commit() {}
    /// Waits until everything committed is written (or its write failed).
    virtual void Flush() {}
    /// Why what was committed cannot be written, while that lasts.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }

    /// Called after every successful write or removal (the web build syncs its store here).
    void SetOnChanged(std::function<void(std::string_view name)> onChanged) {
        onChanged_ = std::move(onChanged);
    }

  protected:
    void Changed(std::string_view name) {
        if (onChanged_) onChanged_(name);
    }

  private:
    std::function<void(std::string_view)> onChanged_;
};

class DiskDataFolder final : public DataFolder {
  public:
    /// Creates the folder when it does not exist yet.
    explicit DiskDataFolder(std::filesystem::path root);
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view content) override;
    bool Remove(std::string_view name) override;
    std::string PathOf(std::string_view name) const override;
    FileRead Fetch(std::string_view name) const override;
    bool WriteSynced(std::string_view name, std::string_view content, std::string& reason) override;
    bool Rename(std::string_view from, std::string_view to, std::string& reason) override;
    bool SyncFolder(std::string& reason) override;
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

class MemoryDataFolder final : public DataFolder {
  public:
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view content) override;
    bool Remove(std::string_view name) override;
    std::string PathOf(std::string_view name) const override;

  private:
    std::map<std::string, std::string, std::less<>> files_;
};

} // namespace buzz
