// Arbitrary bytes as two money strings (split at the first NUL, or in the middle). Whatever
// the bytes, the arithmetic keeps its canonical, capped results, adding and taking away
// undo each other, and a spend either leaves the exact difference or nothing changed.
#include "FuzzCheck.h"
#include "money/CurrencyData.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using buzz::CurrencyData;
using buzz::fuzz::Check;

// The length test comes first, so money[0] is read only when there is a character. "0" and "7"
// pass; "", "007" and "7a" fail.
bool IsCanonical(std::string_view money) {
    if (money.empty() || money.size() > CurrencyData::MaxDigits) return false;
    if (money.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return money == "0" || money[0] != '0';
}

// An empty string passes, since it holds no character that is not a digit.
bool DigitsOnly(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

void Arithmetic(std::string_view a, std::string_view b) {
    const std::string sum = CurrencyData::AddMoney(a, b);
    const std::string difference = CurrencyData::SubtractMoney(a, b);
    Check(IsCanonical(sum), "a sum is canonical and capped");
    Check(difference == "0" || difference[0] != '0', "a difference has no zeros in front");
    // The 1 is for two empty inputs: a difference of "0" is one character long, longer than either
    // of them.
    Check(difference.size() <= std::max<std::size_t>({a.size(), b.size(), 1}),
          "a difference is no longer than its terms");
    // The result is dropped: with raw bytes, the call only has to return.
    CurrencyData::ConvertedCurrency(a);
    Check(!CurrencyData::ConvertedCurrency(sum).empty(), "every sum has a short form");

    const std::string canonicalA = CurrencyData::Canonical(a);
    const std::string canonicalB = CurrencyData::Canonical(b);
    // IsCanonical also refuses more than MaxDigits digits, so a longer canonical form is left out
    // here.
    if (canonicalA.size() <= CurrencyData::MaxDigits)
        Check(IsCanonical(canonicalA), "Canonical is canonical");
    if (DigitsOnly(a)) Check(canonicalA == CurrencyData::RemoveUnnecessaryZero(a), "digits lose only zeros");
    Check(CurrencyData::GreateNumberCheck(canonicalA, canonicalB) ||
              CurrencyData::GreateNumberCheck(canonicalB, canonicalA),
          "canonical values are totally ordered");

    // Spend works on its first argument in place, so it gets a copy and a stays as the text to
    // compare with.
    std::string balance(a);
    if (CurrencyData::Spend(balance, b)) {
        Check(CurrencyData::Covers(a, b), "a spend is paid only when covered");
        Check(balance == CurrencyData::SubtractMoney(canonicalA, canonicalB),
              "a spend leaves the difference");
        if (canonicalA.size() < CurrencyData::MaxDigits)
            Check(CurrencyData::AddMoney(balance, canonicalB) == canonicalA,
                  "a spend adds back to the balance");
    } else {
        Check(!CurrencyData::Covers(a, b), "a covered spend is paid");
        Check(balance == a, "a refused spend leaves the balance");
    }

    // Two terms of at most MaxDigits - 1 digits have a sum of at most MaxDigits digits, as 99 + 99
    // = 198 grows by one, so the cap has cut nothing off and the subtraction can be exact.
    if (canonicalA.size() < CurrencyData::MaxDigits && canonicalB.size() < CurrencyData::MaxDigits) {
        Check(CurrencyData::SubtractMoney(sum, canonicalB) == canonicalA,
              "a sum less a term gives the other");
        Check(CurrencyData::GreateNumberCheck(sum, canonicalB), "a sum covers its terms");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    quiet.Clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    // "12", NUL, "5" gives a = "12" and b = "5"; later NULs stay in b. Without a NUL, "1234567" is
    // cut at 7 / 2 = 3 into "123" and "4567".
    const bool halves = nul == std::string_view::npos;
    const std::string_view a = bytes.substr(0, halves ? size / 2 : nul);
    const std::string_view b = bytes.substr(halves ? size / 2 : nul + 1);
    Arithmetic(a, b);
    // The checks on sums and spends treat a and b differently, so the swapped order tests the
    // other term too.
    Arithmetic(b, a);
    return 0;
}
