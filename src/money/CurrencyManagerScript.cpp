/*
 * Applies earnings and payments to the current CurrencyData record and saves after each change
 * that succeeds. OnStart replaces the record with a fresh one and loads the progress into it.
 * Later calls reach it through Record(), which makes and loads one if none is current. Changes to
 * the money also refresh the label and then tell the listeners.
 */
#include "money/CurrencyManagerScript.h"

#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "progression/Statistics.h"

namespace buzz {

CurrencyManagerScript* CurrencyManagerScript::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { CurrencyManagerScript::Instance = nullptr; }};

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
    // The fresh record has to exist before the load, and the line after the load reads from it.
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    const std::string& money = CurrencyData::Instance->currencyValue;
    if (TextLabel* label = _currencyValueText.Get()) label->text = money;
    ChangeFormat(_currencyValueText, money);
}

void CurrencyManagerScript::AddCurrency(std::string_view money) {
    CurrencyData& record = Record();
    record.currencyValue = CurrencyData::AddMoney(record.currencyValue, money);
    Statistics::Earned(money);
    ChangeFormat(_currencyValueText, record.currencyValue);
    // Saved before the listeners run, so a listener that reads the record or the label finds the
    // finished change.
    SaveLoad::SaveProgress();
    moneyChanged.Announce();
}

bool CurrencyManagerScript::SubstractMoney(std::string_view money) {
    CurrencyData& record = Record();
    // A copy, because Spend gets the record's own string by reference and the warning has to show
    // the money as it was.
    const std::string before = record.currencyValue;
    if (!CurrencyData::Spend(record.currencyValue, money)) {
        Log::Warning("Cannot spend " + std::string(money) + " with only " + before + "; nothing spent");
        return false;
    }
    ChangeFormat(_currencyValueText, record.currencyValue);
    SaveLoad::SaveProgress();
    moneyChanged.Announce();
    return true;
}

bool CurrencyManagerScript::SpendCash(std::string_view amount) {
    CurrencyData& record = Record();
    // Cash touches neither the money label nor moneyChanged, so this can be static.
    if (!CurrencyData::Spend(record.Cash, amount)) return false;
    SaveLoad::SaveProgress();
    return true;
}

void CurrencyManagerScript::ChangeFormat(const Ref<TextLabel>& label, std::string_view val) {
    BUZZ_ASSERT(label, "the scene gives the money manager its label");
    if (label) label->text = CurrencyData::ConvertedCurrency(val);
    // Taken from the record and not from `val`, which may be some other amount shown on another
    // label.
    actualMoney = Record().currencyValue;
}

} // namespace buzz
