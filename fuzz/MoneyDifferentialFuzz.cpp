// Arbitrary bytes as two money strings (split at the first NUL, or in the middle): the
// game's word-at-a-time arithmetic gives exactly what the digit-at-a-time form gives, on
// non-digits, zeros in front and sums past the cap alike.
#include "FuzzCheck.h"
#include "money/CurrencyData.h"
#include "money/DigitAtATimeMoney.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using buzz::CurrencyData;
using buzz::fuzz::Check;
namespace plain = buzz::digit_at_a_time;

void Compare(std::string_view a, std::string_view b) {
    Check(CurrencyData::AddMoney(a, b) == plain::AddMoney(a, b), "sums agree");
    Check(CurrencyData::SubtractMoney(a, b) == plain::SubtractMoney(a, b), "differences agree");
    Check(CurrencyData::GreateNumberCheck(a, b) == plain::GreateNumberCheck(a, b), "comparisons agree");
    Check(CurrencyData::Canonical(a) == plain::Canonical(a), "canonical forms agree");
    Check(CurrencyData::Covers(a, b) == plain::Covers(a, b), "cover checks agree");
    std::string wordBalance(a);
    std::string plainBalance(a);
    Check(CurrencyData::Spend(wordBalance, b) == plain::Spend(plainBalance, b), "spends agree");
    Check(wordBalance == plainBalance, "balances after a spend agree");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const bool halves = nul == std::string_view::npos;
    const std::string_view a = bytes.substr(0, halves ? size / 2 : nul);
    const std::string_view b = bytes.substr(halves ? size / 2 : nul + 1);
    Compare(a, b);
    Compare(b, a);
    return 0;
}
