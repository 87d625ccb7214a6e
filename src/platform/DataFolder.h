// The application's persistent data folder. Every write replaces the file atomically
// (a temporary file, then a rename), so a process killed mid-write leaves the old or
// the new file, never a broken one.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual bool Exists(std::string_view name) const = 0;
    /// The file's bytes, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// Replaces the whole file; false (and a logged warning) when it could not be written.
    virtual bool Write(std::string_view name, std::string_view content) = 0;
    virtual bool Remove(std::string_view name) = 0;
    /// A path for messages; not a promise that the file lives on a disk.
    virtual std::string PathOf(std::string_view name) const = 0;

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
