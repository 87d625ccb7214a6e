// Writes the current money record to "SavedGame.json" in the data folder and reads it
// back. The file carries a serialized copy of itself; a load whose values do not give
// that copy again (a file edited outside the game, or one that does not parse) resets the
// money. A file that cannot be read at all is not a changed one: it is left as it is.
#pragma once
#include "money/CurrencyData.h"

#include <string>
#include <string_view>

namespace buzz {

class DataFolder;

class SaveLoad {
  public:
    static constexpr std::string_view FileName = "SavedGame.json";
    static constexpr std::string_view ResetWarning =
        "Save file modification detected, Resetting your progress !";

    /// True when `text` is a save this game wrote: a JSON object whose values give its
    /// self-check again.
    static bool PassesSelfCheck(std::string_view text);

    /// Where the save file lives, for messages.
    static std::string GetSavePath();
    /// A copy of `CurrencyData::Instance`'s values with an empty self-check text.
    static CurrencyData SaveObjectCreator();
    /// The pretty printed text of SaveObjectCreator().
    static std::string SaveObjectJSON();

    /// Writes the whole file from `CurrencyData::Instance`, replacing the old one at once.
    static void SaveProgress();
    /// Loads the file into `CurrencyData::Instance`: creates a missing file, resets a changed
    /// one (kept as "SavedGame.json.rejected"); a file that cannot be read is left alone.
    static void LoadProgress();
    /// Deletes the file if there is one.
    static void DeleteProgress();

    // The same against a given folder (the three above use the application's).
    static void SaveProgress(DataFolder& folder);
    static void LoadProgress(DataFolder& folder);
    static void DeleteProgress(DataFolder& folder);

  private:
    /// Whether the record's self-check field is the self-check text of its values.
    static bool HoldsItsSelfCheck(const CurrencyData& record);
    static CurrencyData& CurrentRecord();
    static void ResetProgress(DataFolder& folder);
};

} // namespace buzz
