// Arbitrary bytes as the price sheet. Whatever the bytes, reading never crashes, gives at
// most one record per line and at most one warning, and the starting prices and the price
// step the game makes from record 1 are money the arithmetic takes.
#include "FuzzCheck.h"
#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using buzz::CurrencyData;
using buzz::fuzz::Check;
using buzz::NumberFormat::FloatText;

// A starting price goes into the record as its float text; a purchase adds the step to it.
void UsePrice(float price, float step) {
    const std::string text = FloatText(price);
    Check(!text.empty(), "every price has a text");
    const std::string advanced = CurrencyData::AddMoney(text, FloatText(step));
    Check(!advanced.empty() && advanced.size() <= CurrencyData::MaxDigits, "an advanced price is capped");
    CurrencyData::ConvertedCurrency(advanced);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    quiet.Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<buzz::CurrencyVariableScript> records;
    buzz::CurrencyGetExcelDataScript::ReadSheet(text, records);
    Check(records.size() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
          "at most one record per line");
    Check(quiet.Count(buzz::LogLevel::Warning) <= 1, "reading stops at the first short line");

    if (records.size() < 2) return 0;
    const buzz::CurrencyVariableScript& prices = records[1];
    // The step for one bee earning the default 500 a delivery, as the purchases take it.
    const float step = prices.timeslap > 0.0f ? 60.0f / prices.timeslap * 500.0f : 0.0f;
    for (const float price : {prices.earningupgrade, prices.speedupgrade, prices.hiringupgrade,
                              prices.plantbuyprice, prices.flowerbuyprice})
        UsePrice(price, step);
    return 0;
}
