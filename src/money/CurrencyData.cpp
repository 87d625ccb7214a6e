#include "money/CurrencyData.h"

#include "money/DigitWords.h"
#include "platform/Log.h"
#include "platform/StaticReset.h"

#include <algorithm>
#include <cstring>

namespace buzz {

std::shared_ptr<CurrencyData> CurrencyData::Instance;

const std::array<std::string_view, 31> CurrencyData::currencySuffix = {
    "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
    "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

namespace {

const StaticReset resetInstance{[] { CurrencyData::Instance.reset(); }};

// Anything but '0'..'9' counts as 0: prices grow by adding float texts such as "4285.714".
int DigitValue(char c) {
    return digit_words::IsDigit(c) ? c - '0' : 0;
}

// The cap of every sum: MaxDigits nines.
constexpr std::array<char, CurrencyData::MaxDigits> NineDigits = [] {
    std::array<char, CurrencyData::MaxDigits> digits{};
    digits.fill('9');
    return digits;
}();
constexpr std::string_view Nines{NineDigits.data(), NineDigits.size()};

// A + B written into `sum` from its end; the result's digits there, "0" or the cap.
// One word more than the cap takes the final carry.
using SumBuffer = std::array<char, CurrencyData::MaxDigits + digit_words::Width>;
std::string_view Sum(std::string_view A, std::string_view B, SumBuffer& sum) {
    using namespace digit_words;
    // Zeros in front do not change the sum, and a term past the cap caps it.
    std::string_view longer = SkipLeadingZeroValues(A);
    std::string_view shorter = SkipLeadingZeroValues(B);
    if (longer.size() > CurrencyData::MaxDigits || shorter.size() > CurrencyData::MaxDigits) return Nines;
    if (longer.size() < shorter.size()) std::swap(longer, shorter);

    // Filled from the end.
    char* const end = sum.data() + sum.size();
    char* first = end;
    const std::size_t shorterWords = (shorter.size() + Width - 1) / Width;
    std::uint32_t carry = 0;
    std::size_t k = 0;
    for (; k < shorterWords || (carry != 0 && Width * k < longer.size()); ++k) {
        std::uint32_t word = WordFromEnd(longer, k) + WordFromEnd(shorter, k) + carry;
        carry = word >= Base ? 1 : 0;
        first -= Width;
        Write(first, word - carry * Base);
    }
    if (Width * k < longer.size()) {
        // The rest of the longer term passes through unchanged, and it starts with a digit.
        const std::string_view rest = longer.substr(0, longer.size() - Width * k);
        first -= rest.size();
        CopyDigits(first, rest);
    } else {
        if (carry != 0) *--first = '1';
        while (first < end && *first == '0')
            ++first;
        if (first == end) return "0";
    }
    if (static_cast<std::size_t>(end - first) > CurrencyData::MaxDigits) return Nines;
    return {first, static_cast<std::size_t>(end - first)};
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
    SumBuffer sum;
    return std::string(Sum(A, B, sum));
}

void CurrencyData::AddMoneyTo(std::string& total, std::string_view amount) {
    SumBuffer sum;
    total.assign(Sum(total, amount, sum));
}

std::string CurrencyData::SubtractMoney(std::string_view A, std::string_view B) {
    using namespace digit_words;
    // Worked at the width of the longer text: a borrow left over is dropped, so A < B
    // gives the ten's complement.
    const std::size_t n = std::max(A.size(), B.size());
    std::string out(n, '0');
    std::uint32_t borrow = 0;
    for (std::size_t k = 0; Width * k < n; ++k) {
        const std::uint32_t a = WordFromEnd(A, k);
        const std::uint32_t b = WordFromEnd(B, k) + borrow;
        borrow = a < b ? 1 : 0;
        char word[Width];
        Write(word, a + borrow * Base - b);
        const std::size_t digits = std::min(Width, n - Width * k);
        std::memcpy(out.data() + n - Width * k - digits, word + Width - digits, digits);
    }
    const std::size_t first = out.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    out.erase(0, first);
    return out;
}

bool CurrencyData::GreateNumberCheck(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return A.size() > B.size();
    // Equal words are skipped whole; inside a word that differs, non-digits read as 0.
    std::size_t i = 0;
    for (; i + digit_words::Width <= A.size(); i += digit_words::Width)
        if (digit_words::Load(A.data() + i) != digit_words::Load(B.data() + i)) break;
    for (; i < A.size(); ++i) {
        const int a = DigitValue(A[i]);
        const int b = DigitValue(B[i]);
        if (a != b) return a > b;
    }
    return true;
}

std::string CurrencyData::Canonical(std::string_view s) {
    const std::string_view digits = digit_words::SkipLeadingZeroValues(s);
    if (digits.empty()) return "0";
    std::string out(digits.size(), '0');
    digit_words::CopyDigits(out.data(), digits);
    return out;
}

bool CurrencyData::Covers(std::string_view balance, std::string_view amount) {
    // Without the zero values in front, the texts compare as their canonical forms do.
    return GreateNumberCheck(digit_words::SkipLeadingZeroValues(balance),
                             digit_words::SkipLeadingZeroValues(amount));
}

bool CurrencyData::Spend(std::string& balance, std::string_view amount) {
    const std::string_view have = digit_words::SkipLeadingZeroValues(balance);
    const std::string_view price = digit_words::SkipLeadingZeroValues(amount);
    if (!GreateNumberCheck(have, price)) return false;
    // No borrow is left when the balance covers the price, so the width does not matter.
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
