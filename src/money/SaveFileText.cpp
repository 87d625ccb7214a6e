/*
 * Builds the JSON text of a money record by appending to strings directly, so the layout is fixed
 * here. Write makes the members after the self-check once and uses them twice, which means the
 * self-check text and the file can differ only in their first member.
 */
#include "money/SaveFileText.h"

#include "money/CurrencyData.h"
#include "platform/JsonRecord.h"

#include <vector>

namespace buzz {

namespace {

constexpr std::string_view Head = "{\n    \"hashOfSaveData\": ";

void AppendString(std::string& out, std::string_view key, const std::string& value) {
    out += ",\n    \"";
    out += key;
    out += "\": ";
    AppendJsonString(out, value);
}

void AppendArray(std::string& out, std::string_view key, const std::vector<std::string>& values) {
    out += ",\n    \"";
    out += key;
    out += "\": ";
    if (values.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i == 0 ? "\n        " : ",\n        ";
        AppendJsonString(out, values[i]);
    }
    out += "\n    ]";
}

} // namespace

void SaveFileText::Write(const CurrencyData& record) {
    values_.clear();
    AppendString(values_, "currencyValue", record.currencyValue);
    AppendArray(values_, "SpeedUpgrade", record.SpeedUpgrade);
    AppendArray(values_, "HiringUpgrade", record.HiringUpgrade);
    AppendArray(values_, "EarningUpgrade", record.EarningUpgrade);
    AppendArray(values_, "PlantPrice", record.PlantPrice);
    AppendArray(values_, "FlowerPrice", record.FlowerPrice);
    AppendString(values_, "LevelUpPrice", record.LevelUpPrice);
    AppendString(values_, "Cash", record.Cash);
    // This text begins with a comma, so it is valid only after Head and a string value.
    values_ += "\n}";

    selfCheck_.assign(Head);
    selfCheck_ += "\"\"";
    selfCheck_ += values_;

    // The self-check text goes in as one escaped JSON string, so parsing the file gives it back
    // unchanged for comparison.
    file_.assign(Head);
    AppendJsonString(file_, selfCheck_);
    file_ += values_;
}

} // namespace buzz
