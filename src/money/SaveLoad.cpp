/*
 * Moves the money record between CurrencyData::Instance and the save file, with SaveFileText
 * producing the text for both directions. A save stores the values together with their own
 * serialized text. A load overwrites the current record from the file, serializes it again and
 * compares the result with the stored text; a mismatch leads to a reset. Saves and checks share
 * the Texts() buffers, so a view taken from them holds only until the next Write.
 */
#include "money/SaveLoad.h"

#include "money/LoadedMoney.h"
#include "money/SaveFileText.h"
#include "platform/Application.h"
#include "platform/CommitRecord.h"
#include "platform/DataFolder.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"

#include <array>

namespace buzz {

namespace {

// The record's members in declared order; statics are not written.
std::array<JsonField, 9> FieldsOf(CurrencyData& record) {
    return {{
        {"hashOfSaveData", &record.hashOfSaveData},
        {"currencyValue", &record.currencyValue},
        {"SpeedUpgrade", &record.SpeedUpgrade},
        {"HiringUpgrade", &record.HiringUpgrade},
        {"EarningUpgrade", &record.EarningUpgrade},
        {"PlantPrice", &record.PlantPrice},
        {"FlowerPrice", &record.FlowerPrice},
        {"LevelUpPrice", &record.LevelUpPrice},
        {"Cash", &record.Cash},
    }};
}

// Saves and loads run on the game's thread; the texts' buffers outlive each save so a
// save in play reuses their memory.
SaveFileText& Texts() {
    static SaveFileText texts;
    return texts;
}

} // namespace

CurrencyData& SaveLoad::CurrentRecord() {
    if (!CurrencyData::Instance) {
        Log::Warning("No money record is current; using a default one");
        CurrencyData::MakeFreshInstance();
    }
    return *CurrencyData::Instance;
}

std::string SaveLoad::GetSavePath() {
    return Application::Current()->Data().PathOf(FileName);
}

CurrencyData SaveLoad::SaveObjectCreator() {
    const CurrencyData& current = CurrentRecord();
    return CurrencyData(current.currencyValue, current.SpeedUpgrade, current.HiringUpgrade,
                        current.EarningUpgrade, current.PlantPrice, current.FlowerPrice, current.LevelUpPrice,
                        current.Cash);
}

bool SaveLoad::HoldsItsSelfCheck(const CurrencyData& record) {
    Texts().Write(record);
    return Texts().SelfCheck() == record.hashOfSaveData;
}

std::string SaveLoad::SaveObjectJSON() {
    Texts().Write(CurrentRecord());
    // Returned as a copy because the next save or check rewrites the buffer behind the view.
    return std::string(Texts().SelfCheck());
}

bool SaveLoad::PassesSelfCheck(std::string_view text) {
    // Decodes into a local record rather than the current one, so a text can be tested before it
    // is loaded.
    CurrencyData record;
    const auto fields = FieldsOf(record);
    return OverwriteJsonRecord(text, fields) && HoldsItsSelfCheck(record);
}

void SaveLoad::SaveProgress() {
    SaveProgress(Application::Current()->Data());
}
void SaveLoad::LoadProgress() {
    LoadProgress(Application::Current()->Data());
}
void SaveLoad::DeleteProgress() {
    DeleteProgress(Application::Current()->Data());
}

void SaveLoad::SaveProgress(DataFolder& folder) {
    CurrencyData& current = CurrentRecord();
    Texts().Write(current);
    // The record keeps the text that goes into the file, so HoldsItsSelfCheck is true of it until
    // a value changes.
    current.hashOfSaveData.assign(Texts().SelfCheck());
    folder.Write(FileName, Texts().File());
}

void SaveLoad::LoadProgress(DataFolder& folder) {
    if (!folder.Exists(FileName)) {
        // With no file yet, the record as it stands becomes the first save.
        SaveProgress(folder);
        return;
    }
    const FileRead read = folder.Fetch(FileName);
    if (read.status == FileRead::Status::Unreadable) {
        // Not a changed file: a reset would write over progress that may still be there.
        Log::Error("The save file " + folder.PathOf(FileName) + " could not be read (" + read.reason +
                   "); it is left as it is and nothing is saved over it");
        return;
    }
    CurrencyData& current = CurrentRecord();
    // A file that is no JSON object counts as changed.
    const auto fields = FieldsOf(current);
    // The self-check runs before Canonicalise because it compares the values exactly as the file
    // gave them; a value rewritten first would no longer match.
    if (OverwriteJsonRecord(read.content, fields) && HoldsItsSelfCheck(current)) {
        LoadedMoney::Canonicalise(current);
        return;
    }
    // The rejected content is kept before the reset, which deletes the file and writes a new one
    // under its name.
    folder.Write(CommitRecord::RejectedNameOf(FileName), read.content);
    ResetProgress(folder);
}

// Replaces the record itself, since a failed load may have left the file's values in it.
// References taken from CurrentRecord before this call must not be used after it.
void SaveLoad::ResetProgress(DataFolder& folder) {
    CurrencyData::Instance.reset();
    CurrencyData::MakeFreshInstance();
    DeleteProgress(folder);
    SaveProgress(folder);
    Log::Warning(ResetWarning);
}

void SaveLoad::DeleteProgress(DataFolder& folder) {
    if (folder.Exists(FileName)) folder.Remove(FileName);
}

} // namespace buzz
