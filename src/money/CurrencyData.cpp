#include "money/CurrencyData.h"

#include "platform/Log.h"
#include "platform/StaticReset.h"

#include <algorithm>

namespace buzz {

std::shared_ptr<CurrencyData> CurrencyData::Instance;

const std::array<std::string_view, 31> CurrencyData::currencySuffix = {
    "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
    "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

namespace {

const StaticReset resetInstance{[] { CurrencyData::Instance.reset(); }};

// Anything but '0'..'9' counts as 0: prices grow by adding float texts such as "4285.714".
int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Digit `i` counted from the least significant end; 0 past the start of the text.
int DigitFromEnd(std::string_view s, std::size_t i) {
    return i < s.size() ? DigitValue(s[s.size() - 1 - i]) : 0;
}

// The digits of `out` are all '0'..'9' here, so stripping only '0' is the full rule.
std::string StripZeros(std::string out) {
    const std::size_t first = out.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    out.erase(0, first);
    return out;
}

} // namespace

CurrencyData::CurrencyData(std::string currentvalue, std::vector<std::string> speedupgrade,
                           std::vector<std::string> hiringupgrade, std::vector<std::string> earningupgrade,
                           std::vector<std::string> plantprice, std::vector<std::string> flowerprice,
                           std::string levelupprice, std::string cash)
    : currencyValue(std::move(currentvalue)), SpeedUpgrade(std::move(speedupgrade)),
      HiringUpgrade(std::move(hiringupgrade)), EarningUpgrade(std::move(earningupgrade)),
      PlantPrice(std::move(plantprice)), FlowerPrice(std::move(flowerprice)),
      LevelUpPrice(std::move(levelupprice)), Cash(std::move(cash)) {}

std::shared_ptr<CurrencyData> CurrencyData::MakeFreshInstance() {
    Instance = std::make_shared<CurrencyData>();
    return Instance;
}

void CurrencyData::OnCreate() {
    // The scene's own record: not owned by the pointer, cleared again in OnRemove.
    Instance = std::shared_ptr<CurrencyData>(std::shared_ptr<void>(), this);
}

void CurrencyData::OnRemove() {
    if (Instance.get() == this) Instance.reset();
}

std::string CurrencyData::GetPrice(const std::vector<std::string>& prices, int mode) {
    if (mode < 0 || static_cast<std::size_t>(mode) >= prices.size()) {
        Log::Warning("No price stored for mode " + std::to_string(mode) + ", using 100");
        return "100";
    }
    return prices[static_cast<std::size_t>(mode)];
}

void CurrencyData::SetPrice(std::vector<std::string>& prices, int mode, std::string value) {
    if (mode < 0) {
        Log::Warning("Price for negative mode " + std::to_string(mode) + " ignored");
        return;
    }
    const auto index = static_cast<std::size_t>(mode);
    if (index >= prices.size()) prices.resize(index + 1, "100");
    prices[index] = std::move(value);
}

std::string CurrencyData::Reverse(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

std::string CurrencyData::RemoveUnnecessaryZero(std::string_view s) {
    const std::size_t first = s.find_first_not_of('0');
    if (first == std::string_view::npos) return "0";
    return std::string(s.substr(first));
}

std::string CurrencyData::AddMoney(std::string_view A, std::string_view B) {
    // One position more than the longer text takes the final carry.
    const std::size_t n = std::max(A.size(), B.size()) + 1;
    std::string out(n, '0');
    int carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = DigitFromEnd(A, i) + DigitFromEnd(B, i) + carry;
        carry = d >= 10 ? 1 : 0;
        out[n - 1 - i] = static_cast<char>('0' + d - 10 * carry);
    }
    out = StripZeros(std::move(out));
    if (out.size() > MaxDigits) return std::string(MaxDigits, '9');
    return out;
}

std::string CurrencyData::SubtractMoney(std::string_view A, std::string_view B) {
    const std::size_t n = std::max(A.size(), B.size());
    std::string out(n, '0');
    int borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = DigitFromEnd(A, i) - DigitFromEnd(B, i) - borrow;
        borrow = d < 0 ? 1 : 0;
        out[n - 1 - i] = static_cast<char>('0' + d + 10 * borrow);
    }
    // A borrow left over is dropped: A < B gives the ten's complement.
    return StripZeros(std::move(out));
}

bool CurrencyData::GreateNumberCheck(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return A.size() > B.size();
    for (std::size_t i = 0; i < A.size(); ++i) {
        const int a = DigitValue(A[i]);
        const int b = DigitValue(B[i]);
        if (a != b) return a > b;
    }
    return true;
}

std::string CurrencyData::Canonical(std::string_view s) {
    std::string digits(s.size(), '0');
    for (std::size_t i = 0; i < s.size(); ++i)
        digits[i] = static_cast<char>('0' + DigitValue(s[i]));
    return StripZeros(std::move(digits));
}

bool CurrencyData::Covers(std::string_view balance, std::string_view amount) {
    return GreateNumberCheck(Canonical(balance), Canonical(amount));
}

bool CurrencyData::Spend(std::string& balance, std::string_view amount) {
    const std::string have = Canonical(balance);
    const std::string price = Canonical(amount);
    if (!GreateNumberCheck(have, price)) return false;
    balance = SubtractMoney(have, price);
    return true;
}

std::string CurrencyData::ConvertedCurrency(std::string_view s) {
    const std::size_t length = s.size();
    if (length <= 3) return std::string(s);
    std::size_t group = (length - 1) / 3;
    std::size_t head = length % 3 != 0 ? length % 3 : 3;
    if (group > currencySuffix.size()) {
        // Only a hand-made save holds more than 96 digits: show them against the last suffix.
        Log::Warning("Money string of " + std::to_string(length) + " digits is longer than the suffix table");
        group = currencySuffix.size();
        head = length - 3 * group;
    }
    std::string out(s.substr(0, head));
    out += '.';
    out += s[head];
    out += ' ';
    out += currencySuffix[group - 1];
    return out;
}

} // namespace buzz
