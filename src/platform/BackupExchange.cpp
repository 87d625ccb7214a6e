/*
 * Passes a backup code through one text file in the data folder. Before it overwrites that file,
 * Export compares its content with the new text and with written_, the text this object last
 * exported. Import hands back the content as read, so a code from Export still has its line break
 * at the end.
 */
#include "platform/BackupExchange.h"

namespace buzz {

FolderBackupExchange::FolderBackupExchange(std::shared_ptr<DataFolder> folder) : folder_(std::move(folder)) {}

bool FolderBackupExchange::Export(std::string_view code, std::string& place) {
    place = folder_->PathOf(FileName);
    status.keptEarlier.clear();
    const std::string text = std::string(code) + "\n";
    FileRead earlier = folder_->Fetch(FileName);
    // Our own last export is simply replaced; anything else there is someone's code.
    if (earlier.Ok() && earlier.content != text && earlier.content != written_) {
        // This comes before the write to FileName, so a failure here leaves the code that was
        // found where it is.
        if (!folder_->Write(EarlierFileName, earlier.content)) {
            place = "The code already in " + place + " could not be moved aside, so nothing was exported";
            return false;
        }
        status.keptEarlier = folder_->PathOf(EarlierFileName);
    }
    if (!folder_->Write(FileName, text)) {
        place = "The code could not be written to " + place;
        return false;
    }
    // Set after the write succeeded, so a failed export is not taken for our own text next time.
    written_ = text;
    return true;
}

std::optional<std::string> FolderBackupExchange::Import(std::string& note) {
    const std::string path = folder_->PathOf(FileName);
    FileRead read = folder_->Fetch(FileName);
    note = path;
    if (read.Ok()) return std::move(read.content);
    note = read.status == FileRead::Status::Missing
               ? "No backup file. Put " + std::string(FileName) + " into the game's data folder: " + path
               : "The backup file " + path + " could not be read: " + read.reason;
    return std::nullopt;
}

} // namespace buzz
