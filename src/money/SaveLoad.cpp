#include "money/SaveLoad.h"

#include "money/LoadedMoney.h"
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

} // namespace

std::string SaveLoad::ToJson(CurrencyData& record) {
    const auto fields = FieldsOf(record);
    return WriteJsonRecord(fields);
}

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

std::string SaveLoad::SelfCheckOf(const CurrencyData& record) {
    CurrencyData copy(record.currencyValue, record.SpeedUpgrade, record.HiringUpgrade, record.EarningUpgrade,
                      record.PlantPrice, record.FlowerPrice, record.LevelUpPrice, record.Cash);
    return ToJson(copy);
}

std::string SaveLoad::SaveObjectJSON() {
    return SelfCheckOf(CurrentRecord());
}

bool SaveLoad::PassesSelfCheck(std::string_view text) {
    CurrencyData record;
    const auto fields = FieldsOf(record);
    return OverwriteJsonRecord(text, fields) && SelfCheckOf(record) == record.hashOfSaveData;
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
    current.hashOfSaveData = SaveObjectJSON();
    folder.Write(FileName, ToJson(current));
}

void SaveLoad::LoadProgress(DataFolder& folder) {
    if (!folder.Exists(FileName)) {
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
    if (OverwriteJsonRecord(read.content, fields) && SaveObjectJSON() == current.hashOfSaveData) {
        LoadedMoney::Canonicalise(current);
        return;
    }
    folder.Write(CommitRecord::RejectedNameOf(FileName), read.content);
    ResetProgress(folder);
}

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
