/*
 * Boils backup contents down to three values and puts them into words. Of starts from the defaults
 * of BackupSummary and overwrites only what it can read, so Describe gets a complete summary even
 * from sparse contents.
 */
#include "progression/BackupSummary.h"

#include "money/CurrencyData.h"
#include "platform/JsonRecord.h"

#include <array>
#include <string_view>
#include <variant>

namespace buzz::BackupSummaries {

namespace {

// An integer member of the preference file's scalars, or `absent`.
int IntOf(const JsonScalarList& members, std::string_view key, int absent) {
    // The first member with the name decides: if it holds no integer, `absent` is returned without
    // looking further.
    for (const auto& [name, value] : members) {
        if (name != key) continue;
        if (const long long* number = std::get_if<long long>(&value)) return static_cast<int>(*number);
        return absent;
    }
    return absent;
}

} // namespace

BackupSummary Of(const BackupContents& contents) {
    BackupSummary summary;
    if (const std::optional<JsonScalarList> members = ReadJsonScalars(contents.preferences)) {
        summary.level = IntOf(*members, "ExpLevel", summary.level);
        summary.mode = IntOf(*members, "SaveMode", summary.mode);
    }
    std::string money;
    const std::array<JsonField, 1> fields{JsonField{"currencyValue", &money}};
    if (OverwriteJsonRecord(contents.save, fields) && !money.empty()) summary.money = money;
    return summary;
}

std::string Describe(const BackupSummary& summary, const std::vector<std::string>& modeNames) {
    // The sign is tested before the cast, which would turn a negative mode into a huge index. With
    // three names, modes 0 to 2 are named.
    const bool named = summary.mode >= 0 && static_cast<size_t>(summary.mode) < modeNames.size();
    const std::string apiary =
        named ? modeNames[static_cast<size_t>(summary.mode)] : "an apiary this game lacks";
    return "level " + std::to_string(summary.level) + " in " + apiary + " and " +
           CurrencyData::ConvertedCurrency(summary.money) + " money";
}

} // namespace buzz::BackupSummaries
