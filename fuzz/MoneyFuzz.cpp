// Arbitrary bytes as a save file, as a price sheet and as two money strings. Whatever
// the bytes, nothing crashes, a load always leaves a record whose next save loads back
// without a reset, and the arithmetic keeps its canonical, capped results.
#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/SaveLoad.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using buzz::CurrencyData;

bool IsCanonical(const std::string& money) {
    if (money.empty() || money.size() > CurrencyData::MaxDigits) return false;
    if (money.find_first_not_of("0123456789") != std::string::npos) return false;
    return money == "0" || money[0] != '0';
}

bool DigitsOnly(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

void Arithmetic(std::string_view a, std::string_view b) {
    const std::string sum = CurrencyData::AddMoney(a, b);
    const std::string difference = CurrencyData::SubtractMoney(a, b);
    Check(IsCanonical(sum));
    Check(difference == "0" || difference[0] != '0');
    Check(difference.size() <= std::max(a.size(), b.size()) || difference == "0");
    CurrencyData::GreateNumberCheck(a, b);
    CurrencyData::ConvertedCurrency(a);
    CurrencyData::ConvertedCurrency(sum);
    if (DigitsOnly(a) && DigitsOnly(b) && a.size() < 90 && b.size() < 90) {
        const std::string canonicalA = CurrencyData::RemoveUnnecessaryZero(a);
        const std::string canonicalB = CurrencyData::RemoveUnnecessaryZero(b);
        Check(CurrencyData::SubtractMoney(sum, b) == canonicalA);
        Check(CurrencyData::GreateNumberCheck(sum, canonicalB));
        Check(CurrencyData::GreateNumberCheck(canonicalA, canonicalB) ||
              CurrencyData::GreateNumberCheck(canonicalB, canonicalA));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    quiet.Clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    buzz::MemoryDataFolder folder;
    folder.Write(buzz::SaveLoad::FileName, bytes);
    CurrencyData::MakeFreshInstance();
    buzz::SaveLoad::LoadProgress(folder);
    CurrencyData& record = *CurrencyData::Instance;
    for (int mode = -1; mode <= static_cast<int>(CurrencyData::ModeCount); ++mode)
        Arithmetic(record.currencyValue, CurrencyData::GetPrice(record.HiringUpgrade, mode));
    Arithmetic(record.Cash, record.LevelUpPrice);

    // Whatever was accepted or reset, saving it loads back unchanged.
    buzz::SaveLoad::SaveProgress(folder);
    const std::string saved = folder.Read(buzz::SaveLoad::FileName).value_or("");
    quiet.Clear();
    CurrencyData::MakeFreshInstance();
    buzz::SaveLoad::LoadProgress(folder);
    Check(!quiet.Contains(buzz::LogLevel::Warning, buzz::SaveLoad::ResetWarning));
    buzz::SaveLoad::SaveProgress(folder);
    Check(folder.Read(buzz::SaveLoad::FileName).value_or("") == saved);

    std::vector<buzz::CurrencyVariableScript> records;
    buzz::CurrencyGetExcelDataScript::ReadSheet(bytes, records);

    const std::size_t half = size / 2;
    Arithmetic(bytes.substr(0, half), bytes.substr(half));
    return 0;
}
