#include "money/CurrencyManagerScript.h"

#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "progression/CurrencyManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"

namespace buzz {

CurrencyManagerScript* CurrencyManagerScript::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { CurrencyManagerScript::Instance = nullptr; }};

// The amount as the subtracter reads it, without the positions that count as 0 in front,
// so that a length comparison decides like the values do.
std::string_view Significant(std::string_view money) {
    const std::size_t first = money.find_first_of("123456789");
    return first == std::string_view::npos ? std::string_view{} : money.substr(first);
}

CurrencyData& Record() {
    if (!CurrencyData::Instance) {
        Log::Warning("No money record is current; loading one");
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
    }
    return *CurrencyData::Instance;
}

} // namespace

void CurrencyManagerScript::OnCreate() {
    Instance = this;
}

void CurrencyManagerScript::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void CurrencyManagerScript::OnStart() {
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    const std::string& money = CurrencyData::Instance->currencyValue;
    if (TextLabel* label = _currencyValueText.Get()) label->text = money;
    ChangeFormat(_currencyValueText, money);
}

void CurrencyManagerScript::AddCurrency(std::string_view money) {
    CurrencyData& record = Record();
    record.currencyValue = CurrencyData::AddMoney(record.currencyValue, money);
    ChangeFormat(_currencyValueText, record.currencyValue);
    SaveLoad::SaveProgress();
    if (CurrencyManager::Instance) CurrencyManager::Instance->CheckBtnStatus();
}

void CurrencyManagerScript::SubstractMoney(std::string_view money) {
    CurrencyData& record = Record();
    // The subtracter would wrap a larger amount into a huge one.
    if (!CurrencyData::GreateNumberCheck(Significant(record.currencyValue), Significant(money))) {
        Log::Warning("Cannot spend " + std::string(money) + " with only " + record.currencyValue +
                     "; nothing spent");
        return;
    }
    record.currencyValue = CurrencyData::SubtractMoney(record.currencyValue, money);
    ChangeFormat(_currencyValueText, record.currencyValue);
    SaveLoad::SaveProgress();
}

void CurrencyManagerScript::ChangeFormat(const Ref<TextLabel>& tmpro, std::string_view val) {
    if (TextLabel* label = tmpro.Get())
        label->text = CurrencyData::ConvertedCurrency(val);
    else
        Log::Warning("Money label is missing");
    actualMoney = Record().currencyValue;
}

} // namespace buzz
