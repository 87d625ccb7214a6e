#include "money/SaveLoad.h"

#include "money/LoadedMoney.h"
#include "platform/Application.h"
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

std::string SaveLoad::SaveObjectJSON() {
    CurrencyData copy = SaveObjectCreator();
    return ToJson(copy);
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
    CurrencyData& current = CurrentRecord();
    const std::optional<std::string> text = folder.Read(FileName);
    // An unreadable file or one that is no JSON object counts as changed.
    const auto fields = FieldsOf(current);
    if (text && OverwriteJsonRecord(*text, fields) && SaveObjectJSON() == current.hashOfSaveData) {
        LoadedMoney::Canonicalise(current);
        return;
    }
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
