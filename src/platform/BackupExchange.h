// Where backup codes leave the game and come back on this device: a file in the data
// folder on the desktop and in the sim, the page's text field, download, paste field and
// file picker on the web. The front-end keeps one for all its applications, so what the
// last export and import did is still known after the restart an import makes.
#pragma once
#include "platform/DataFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

/// What the player last did with backups, for their messages and the sim's state.
struct BackupStatus {
    /// Where the last export went; empty before the first.
    std::string lastExport;
    /// Where the last imported code came from; empty before the first.
    std::string lastImport;
    /// The last message the backup panel showed.
    std::string message;
    /// Where the last export kept the different code it found in its place; empty when it
    /// found none.
    std::string keptEarlier;
};

class BackupExchange {
  public:
    virtual ~BackupExchange() = default;
    /// Gives the code to the player: true with where it went in `place`, or false with why not.
    virtual bool Export(std::string_view code, std::string& place) = 0;
    /// Asks the device for a code. One at hand (a file) comes back at once, with where from
    /// in `note`. Else nothing, and `note` is what the player reads: why there is none, or
    /// where to give one (the page hands a paste or a file to the game later).
    virtual std::optional<std::string> Import(std::string& note) = 0;

    BackupStatus status;
};

/// The code in one file of a folder: written by an export, read by an import. A code an
/// export finds there that it did not write itself (one put in to be imported, say) is moved
/// aside first, into EarlierFileName, so it is not lost.
class FolderBackupExchange final : public BackupExchange {
  public:
    static constexpr std::string_view FileName = "buzzwork-backup.txt";
    static constexpr std::string_view EarlierFileName = "buzzwork-backup-earlier.txt";
    /// `folder` is read afresh at every import, so a file the player put there is seen.
    explicit FolderBackupExchange(std::shared_ptr<DataFolder> folder);
    bool Export(std::string_view code, std::string& place) override;
    std::optional<std::string> Import(std::string& note) override;

  private:
    std::shared_ptr<DataFolder> folder_;
    /// The text of this device's last export.
    std::string written_;
};

} // namespace buzz
