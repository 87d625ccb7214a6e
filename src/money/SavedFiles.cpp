/*
 * Judges the two progress files by name, before a start relies on them.
 */
#include "money/SavedFiles.h"

#include "money/SaveLoad.h"
#include "platform/DataFolder.h"
#include "platform/JsonRecord.h"
#include "platform/PreferenceStore.h"

namespace buzz {

bool SavedFiles::Usable(std::string_view name, std::string_view content) {
    if (name == SaveLoad::FileName) return SaveLoad::PassesSelfCheck(content);
    // Parsing is enough here; the range of each value is checked later, when StoredRanges reads
    // it.
    if (name == FilePreferenceStore::DefaultFileName) return ReadJsonScalars(content).has_value();
    return true;
}

std::optional<std::string> SavedFiles::Unreadable(const DataFolder& folder) {
    for (const std::string_view name : {SaveLoad::FileName, FilePreferenceStore::DefaultFileName}) {
        const FileRead read = folder.Fetch(name);
        // A missing file passes, as on a first start. The save file is tried first, so it is the
        // one named when both are unreadable.
        if (read.status != FileRead::Status::Unreadable) continue;
        return "Your saved progress could not be read: " + folder.PathOf(name) + " (" + read.reason +
               "). The game did not start, so nothing is written over it; make the file readable and start "
               "again.";
    }
    return std::nullopt;
}

} // namespace buzz
