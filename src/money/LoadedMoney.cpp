/*
 * Rewrites the money strings of a loaded record in the form CurrencyData::Canonical gives. Single
 * values and lists of prices go through two overloads, the list one calling the other for each
 * element.
 */
#include "money/LoadedMoney.h"

#include "money/CurrencyData.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace buzz {

namespace {

// Empty text counts as not all digits, so an empty value is warned about too.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Canonicalise(std::string& value, std::string_view field) {
    // Kept beside the old value until the warning has named both.
    std::string canonical = CurrencyData::Canonical(value);
    if (!AllDigits(value))
        Log::Warning("Saved " + std::string(field) + " \"" + value + "\" is not all digits; read as " +
                     canonical);
    value = std::move(canonical);
}

void Canonicalise(std::vector<std::string>& prices, std::string_view field) {
    // The index joins the name, so a warning about the third price ends its field name in "[2]".
    for (std::size_t mode = 0; mode < prices.size(); ++mode)
        Canonicalise(prices[mode], std::string(field) + "[" + std::to_string(mode) + "]");
}

} // namespace

void LoadedMoney::Canonicalise(CurrencyData& record) {
    // The namespace is spelled out because the member function of the same name hides the helpers
    // here.
    buzz::Canonicalise(record.currencyValue, "currencyValue");
    buzz::Canonicalise(record.Cash, "Cash");
    buzz::Canonicalise(record.LevelUpPrice, "LevelUpPrice");
    buzz::Canonicalise(record.SpeedUpgrade, "SpeedUpgrade");
    buzz::Canonicalise(record.HiringUpgrade, "HiringUpgrade");
    buzz::Canonicalise(record.EarningUpgrade, "EarningUpgrade");
    buzz::Canonicalise(record.PlantPrice, "PlantPrice");
    buzz::Canonicalise(record.FlowerPrice, "FlowerPrice");
}

} // namespace buzz
