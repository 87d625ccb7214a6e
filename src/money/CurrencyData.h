// The money record: money, cash, the level-up reward and the five per-mode price arrays,
// all held as money strings (decimal digits, most significant first), plus the static
// arithmetic on money strings and their short display form ("1.2 K").
#pragma once
#include "platform/Behaviour.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class CurrencyData : public Behaviour {
  public:
    /// Longest money string the adder produces; longer sums become this many nines.
    static constexpr std::size_t MaxDigits = 96;
    /// Entries of every price array (modes 0 to 9).
    static constexpr std::size_t ModeCount = 10;

    /// Self-check text written by the save: the serialized copy of this record.
    std::string hashOfSaveData;
    /// The player's money. Default "300".
    std::string currencyValue = "300";
    /// Price of each upgrade per mode. Default ten times "100".
    std::vector<std::string> SpeedUpgrade = DefaultPrices();
    std::vector<std::string> HiringUpgrade = DefaultPrices();
    std::vector<std::string> EarningUpgrade = DefaultPrices();
    std::vector<std::string> PlantPrice = DefaultPrices();
    std::vector<std::string> FlowerPrice = DefaultPrices();
    /// Money paid for collecting a level-up. Default "500".
    std::string LevelUpPrice = "500";
    /// The second currency. Default "0".
    std::string Cash = "0";

    /// The current money record. Shared so that a holder keeps a replaced record alive.
    static std::shared_ptr<CurrencyData> Instance;
    /// Suffix of each group of three digits: entry k - 1 names 10^(3k).
    static const std::array<std::string_view, 31> currencySuffix;

    CurrencyData() = default;
    CurrencyData(std::string currentvalue, std::vector<std::string> speedupgrade,
                 std::vector<std::string> hiringupgrade, std::vector<std::string> earningupgrade,
                 std::vector<std::string> plantprice, std::vector<std::string> flowerprice,
                 std::string levelupprice, std::string cash);

    /// Makes a fresh default record the current one and returns it.
    static std::shared_ptr<CurrencyData> MakeFreshInstance();

    /// Entry `mode` of a price array; "100" with a warning when the array has no such entry.
    static std::string GetPrice(const std::vector<std::string>& prices, int mode);
    /// Sets entry `mode`, padding a short array with "100"; a negative mode is refused.
    static void SetPrice(std::vector<std::string>& prices, int mode, std::string value);

    static std::string Reverse(std::string_view s);
    static std::string RemoveUnnecessaryZero(std::string_view s);
    /// A + B; non-digits count as 0; capped at 96 nines.
    static std::string AddMoney(std::string_view A, std::string_view B);
    /// total + amount into `total`, as AddMoney, in its own buffer: a total that has room
    /// for MaxDigits digits never needs the heap.
    static void AddMoneyTo(std::string& total, std::string_view amount);
    /// A - B; non-digits count as 0; for A < B the ten's complement (callers check first).
    static std::string SubtractMoney(std::string_view A, std::string_view B);
    /// A >= B for canonical money strings: length first, then digits.
    static bool GreateNumberCheck(std::string_view A, std::string_view B);
    /// The value as the arithmetic reads it: non-digits as 0, no zeros in front ("0" for none).
    static std::string Canonical(std::string_view s);
    /// Whether `balance` pays `amount`, compared as their canonical values.
    static bool Covers(std::string_view balance, std::string_view amount);
    /// Takes `amount` from `balance` when it covers it, leaving the canonical difference;
    /// an overdraw is refused and leaves `balance` as it is. Every spend of money or cash
    /// comes through here.
    static bool Spend(std::string& balance, std::string_view amount);
    /// Short form: "1234" gives "1.2 K"; up to three digits unchanged.
    static std::string ConvertedCurrency(std::string_view s);

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    static std::vector<std::string> DefaultPrices() { return std::vector<std::string>(ModeCount, "100"); }
};

} // namespace buzz
