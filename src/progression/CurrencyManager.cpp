#include "progression/CurrencyManager.h"

#include "platform/NumberFormat.h"
#include "platform/StaticReset.h"

namespace buzz {

CurrencyManager* CurrencyManager::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { CurrencyManager::Instance = nullptr; }};
} // namespace

const std::array<std::string_view, 6> CurrencyManager::Currencysuffix = {"", "K", "M", "B", "T", "Q"};

std::string CurrencyManager::CurrencyToString(double val) {
    std::size_t i = 0;
    while (val >= 1000) {
        val /= 1000;
        ++i;
        if (i == Currencysuffix.size()) return "Exceded";
    }
    // The rounding comes after the division, so 999999 shows as "1000K".
    return NumberFormat::Pattern(val, "0.##") + std::string(Currencysuffix[i]);
}

void CurrencyManager::OnCreate() { Instance = this; }

void CurrencyManager::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

} // namespace buzz
