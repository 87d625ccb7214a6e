// Reads the price sheet "HoneyMoney1" at the first frame into a list of records, in line
// order. Record 1 (the first line of numbers after the heading) is the one the game uses.
#pragma once
#include "money/CurrencyVariableScript.h"
#include "platform/Behaviour.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace buzz {

class CurrencyGetExcelDataScript : public Behaviour {
  public:
    static constexpr std::string_view SheetName = "HoneyMoney1";
    /// Fewest comma-separated fields of a line that becomes a record.
    static constexpr std::size_t FieldCount = 14;

    /// The scene's reader; null while none is created.
    static CurrencyGetExcelDataScript* Instance;
    /// The sheet's records in line order.
    std::vector<CurrencyVariableScript> currencyvariable;

    /// Appends the records of a sheet text. A line whose field 1 is empty is skipped; a line
    /// with fewer fields (or no comma) ends the reading; the text after the last line feed
    /// is not read.
    static void ReadSheet(std::string_view text, std::vector<CurrencyVariableScript>& records);

    /// Record `index`, or null with a warning when the sheet did not give it (callers then
    /// keep the default price and take no price step).
    const CurrencyVariableScript* Record(std::size_t index) const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
};

} // namespace buzz
