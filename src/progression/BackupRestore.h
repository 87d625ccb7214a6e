// Taking progress out of the data folder as backup contents and putting imported ones in
// its place. An import never pays time away: every stored moment (the offline and booster
// clocks of each mode) is set to the moment of the import.
#pragma once
#include "progression/BackupCode.h"

#include <optional>
#include <string>

namespace buzz {

class DataFolder;
class DateTime;
class PreferenceStore;

namespace BackupRestore {

/// The progress as it stands: the save file the folder holds and the store's values;
/// nothing when the save file cannot be read.
std::optional<BackupContents> Current(const DataFolder& folder, const PreferenceStore& store);

/// Puts `contents` in place of the progress, between two applications: the store takes
/// its values with every stored moment set to `now`, then the save file and the store are
/// written and committed as one generation of the folder, which is waited for. False with
/// the reason when the disk did not take it (the folder keeps it and tries again).
bool Restore(DataFolder& folder, PreferenceStore& store, const BackupContents& contents, const DateTime& now,
             std::string& problem);

} // namespace BackupRestore
} // namespace buzz
