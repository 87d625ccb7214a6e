/*
 * Reads the save file and the preference text out as one pair and puts such a pair back. Restore
 * parses the preferences before it touches anything, so a text that does not parse leaves the
 * store and the folder as they were.
 */
#include "progression/BackupRestore.h"

#include "boosters/Counnter.h"
#include "boosters/OfflineCounnter.h"
#include "money/SaveLoad.h"
#include "platform/DataFolder.h"
#include "platform/JsonRecord.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredMoment.h"

namespace buzz::BackupRestore {

namespace {

bool IsMomentKey(std::string_view key) {
    return key.starts_with(Counnter::KeyPrefix) || key.starts_with(OfflineCounnter::KeyPrefix);
}

} // namespace

std::optional<BackupContents> Current(const DataFolder& folder, const PreferenceStore& store) {
    std::optional<std::string> save = folder.Read(SaveLoad::FileName);
    if (!save) return std::nullopt;
    return BackupContents{std::move(*save), store.Text()};
}

bool Restore(DataFolder& folder, PreferenceStore& store, const BackupContents& contents, const DateTime& now,
             std::string& problem) {
    std::optional<JsonScalarList> members = ReadJsonScalars(contents.preferences);
    if (!members) {
        problem = "the preferences do not parse";
        return false;
    }
    const std::string moment = StoredMoment::TextOf(now);
    for (auto& [key, value] : *members)
        if (IsMomentKey(key)) value = moment;
    // Both writes come before Commit, so that neither half is committed without the other, and
    // Flush comes before SaveProblem is asked, so that the answer covers this commit.
    store.Adopt(*members);
    store.Save();
    folder.Write(SaveLoad::FileName, contents.save);
    folder.Commit();
    folder.Flush();
    if (std::optional<std::string> saveProblem = folder.SaveProblem()) {
        problem = std::move(*saveProblem);
        return false;
    }
    return true;
}

} // namespace buzz::BackupRestore
