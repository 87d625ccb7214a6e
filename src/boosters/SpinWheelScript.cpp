/*
 * Fills the prize wheel's slots and later shows the prize of the slot that was won. WheelDetailSet
 * labels slots by their kind flags and keeps the drawn cash amounts in CashRandom1 and
 * CashRandom2. RewardPanelDetail goes by slot number instead and reads those amounts back, so
 * WheelDetailSet has to run first. The two agree when money sits in slots 0, 3 and 5, cash in 1
 * and 6, and boosters in 2 and 4.
 */
#include "boosters/SpinWheelScript.h"

#include "money/CurrencyData.h"
#include "money/ModeState.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RandomStreams.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"

namespace buzz {

SpinWheelScript* SpinWheelScript::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { SpinWheelScript::Instance = nullptr; }};

// Creates the currency record on first use, so prices can be read before another script has made
// one.
CurrencyData& Record() {
    if (!CurrencyData::Instance) CurrencyData::MakeFreshInstance();
    return *CurrencyData::Instance;
}

std::string Short(std::string_view money) {
    return CurrencyData::ConvertedCurrency(money);
}

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

void SpinWheelScript::OnCreate() {
    Instance = this;
}

void SpinWheelScript::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

std::string SpinWheelScript::MoneyPrize(int slot) {
    const CurrencyData& record = Record();
    const int mode = ModeState::CurrentMode;
    switch (slot) {
    case 0:
        return CurrencyData::GetPrice(record.SpeedUpgrade, mode);
    case 3:
        return CurrencyData::GetPrice(record.HiringUpgrade, mode);
    case 5:
        return CurrencyData::GetPrice(record.EarningUpgrade, mode);
    default:
        return "0";
    }
}

void SpinWheelScript::WheelDetailSet() {
    const std::vector<std::string> moneyPrices{MoneyPrize(0), MoneyPrize(3), MoneyPrize(5)};
    size_t moneySlots = 0;
    Random& draws = Application::Current()->Stream(RandomStream::Wheel);
    for (SpinWheelDetail& slot : spinWheelDetail) {
        if (slot.IconShow) slot.IconShow->picture = slot.Icon;
        // Prices are handed out in the order money slots appear, not by slot number. The flags are
        // tested in turn, so a slot with several set counts as the first kind that matches.
        if (slot.CoinsCheck) {
            // A fourth money slot has no upgrade of its own to show.
            if (moneySlots < moneyPrices.size()) SetText(slot.SpinWheelText, Short(moneyPrices[moneySlots]));
            ++moneySlots;
        } else if (slot.CashCheck) {
            const int amount = draws.Range(1, slot.CashAmount);
            (check ? CashRandom1 : CashRandom2) = amount;
            // Alternates the target, so the first cash slot fills CashRandom1 and the second
            // CashRandom2. Two cash slots bring the flag back to where it began, ready for the
            // next call.
            check = !check;
            SetText(slot.SpinWheelText, std::to_string(amount));
        } else if (slot.BoosterCheck) {
            SetText(slot.SpinWheelText, slot.Booster);
        }
    }
}

void SpinWheelScript::RewardPanelDetail(int ID) {
    if (ID >= 0 && ID < static_cast<int>(spinWheelDetail.size()) && RewardImage)
        RewardImage->picture = spinWheelDetail[static_cast<size_t>(ID)].Icon;
    const auto booster = [&](int slot) {
        // Only the upper end is tested, as the calls below pass just 2 and 4; a short slot list
        // gives an empty label.
        return slot < static_cast<int>(spinWheelDetail.size())
                   ? spinWheelDetail[static_cast<size_t>(slot)].Booster
                   : std::string();
    };
    switch (ID) {
    case 0:
    case 3:
    case 5:
        SetText(RewardText, Short(MoneyPrize(ID)));
        break;
    case 1:
        SetText(RewardText, Short(std::to_string(CashRandom1)));
        break;
    case 6:
        SetText(RewardText, Short(std::to_string(CashRandom2)));
        break;
    case 2:
    case 4:
        SetText(RewardText, booster(ID));
        break;
    case 7:
        SetText(RewardText, "Empty");
        break;
    // An unknown slot leaves the previous text in place, and the panel still opens.
    default:
        break;
    }
    if (RewardPanel) RewardPanel->SetActive(true);
}

} // namespace buzz
