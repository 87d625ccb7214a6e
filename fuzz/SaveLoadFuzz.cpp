// Arbitrary bytes as the save file. Whatever the bytes, loading never crashes and leaves
// every money string in the form the arithmetic reads; a file that passes its self-check
// is kept, saved again and loaded back unchanged; any other file takes the reset and
// leaves the default record's save behind.
#include "FuzzCheck.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using buzz::CurrencyData;
using buzz::SaveLoad;
using buzz::fuzz::Check;

std::string SavedText(buzz::DataFolder& folder) {
    return folder.Read(SaveLoad::FileName).value_or("");
}

// The file a fresh record saves: what every reset leaves behind.
const std::string& DefaultSave() {
    static const std::string text = [] {
        buzz::MemoryDataFolder folder;
        CurrencyData::MakeFreshInstance();
        SaveLoad::SaveProgress(folder);
        return SavedText(folder);
    }();
    return text;
}

bool IsCanonical(std::string_view money) {
    return !money.empty() && money.find_first_not_of("0123456789") == std::string_view::npos &&
           (money == "0" || money[0] != '0');
}

bool AllCanonical(const CurrencyData& record) {
    for (const auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                               &record.PlantPrice, &record.FlowerPrice}) {
        for (const std::string& price : *prices)
            if (!IsCanonical(price)) return false;
    }
    return IsCanonical(record.currencyValue) && IsCanonical(record.Cash) && IsCanonical(record.LevelUpPrice);
}

// What the upgrade buttons do with the loaded record on every refresh.
void ShowPrices(const CurrencyData& record) {
    for (int mode = 0; mode < static_cast<int>(CurrencyData::ModeCount); ++mode) {
        for (const auto* prices : {&record.SpeedUpgrade, &record.HiringUpgrade, &record.EarningUpgrade,
                                   &record.PlantPrice, &record.FlowerPrice}) {
            const std::string price = CurrencyData::GetPrice(*prices, mode);
            CurrencyData::Covers(record.currencyValue, price);
            CurrencyData::ConvertedCurrency(price);
        }
    }
    CurrencyData::ConvertedCurrency(record.currencyValue);
    CurrencyData::ConvertedCurrency(record.Cash);
    CurrencyData::Covers(record.Cash, record.LevelUpPrice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    const std::string& defaultSave = DefaultSave();
    quiet.Clear();

    buzz::MemoryDataFolder folder;
    folder.Write(SaveLoad::FileName, std::string_view(reinterpret_cast<const char*>(data), size));
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress(folder);
    Check(AllCanonical(*CurrencyData::Instance), "a loaded record holds canonical money");
    ShowPrices(*CurrencyData::Instance);

    if (quiet.Contains(buzz::LogLevel::Warning, SaveLoad::ResetWarning)) {
        Check(SavedText(folder) == defaultSave, "a reset leaves the default record's save");
        return 0;
    }
    // Accepted: saving the record and loading that back gives the same file.
    SaveLoad::SaveProgress(folder);
    const std::string saved = SavedText(folder);
    quiet.Clear();
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress(folder);
    Check(!quiet.Contains(buzz::LogLevel::Warning, SaveLoad::ResetWarning),
          "a saved record loads without a reset");
    SaveLoad::SaveProgress(folder);
    Check(SavedText(folder) == saved, "a saved record saves again unchanged");
    return 0;
}
