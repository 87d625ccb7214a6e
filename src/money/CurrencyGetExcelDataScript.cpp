/*
 * Turns the text of the price sheet into records and hands them out by index. OnStart loads the
 * text and passes it to ReadSheet, which cuts it into lines and fields; Record then looks up what
 * was kept. Until OnStart has found a sheet, the list is empty and Record gives null.
 */
#include "money/CurrencyGetExcelDataScript.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/StaticReset.h"

#include <string>

namespace buzz {

CurrencyGetExcelDataScript* CurrencyGetExcelDataScript::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { CurrencyGetExcelDataScript::Instance = nullptr; }};

// An empty text gives one empty piece, and "a,,b" gives three with the middle one empty. The
// pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

float FieldValue(std::string_view field) {
    return NumberFormat::ParseFloat(field).value_or(0.0f);
}

} // namespace

void CurrencyGetExcelDataScript::ReadSheet(std::string_view text,
                                           std::vector<CurrencyVariableScript>& records) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The last piece follows the last line feed and is not a line.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        const std::vector<std::string_view> fields = Split(lines[line], ',');
        // Tested before the field count, so a short line such as "x,," is skipped and does not end
        // the reading.
        if (fields.size() > 1 && fields[1].empty()) continue;
        if (fields.size() < FieldCount) {
            Log::Warning("Price sheet line " + std::to_string(line + 1) + " has " +
                         std::to_string(fields.size()) + " fields; reading stops there");
            return;
        }
        records.push_back({FieldValue(fields[1]), FieldValue(fields[3]), FieldValue(fields[5]),
                           FieldValue(fields[9]), FieldValue(fields[12]), FieldValue(fields[13])});
    }
}

const CurrencyVariableScript* CurrencyGetExcelDataScript::Record(std::size_t index) const {
    // The pointer leads into the vector and holds only until records are added.
    if (index < currencyvariable.size()) return &currencyvariable[index];
    Log::Warning("Price sheet has no record " + std::to_string(index));
    return nullptr;
}

void CurrencyGetExcelDataScript::OnCreate() {
    Instance = this;
}

void CurrencyGetExcelDataScript::OnStart() {
    const std::optional<std::string> text = Application::Current()->Texts().Load(SheetName);
    if (!text) {
        Log::Warning("Price sheet " + std::string(SheetName) + " not found");
        return;
    }
    ReadSheet(*text, currencyvariable);
}

void CurrencyGetExcelDataScript::OnRemove() {
    // A newer reader may have taken Instance already; its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

} // namespace buzz
