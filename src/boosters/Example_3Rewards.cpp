/*
 * Pays out the prize wheel in two steps. CollectReward takes the slot where the wheel landed,
 * tells the listeners, marks the prize as owed and has the wheel fill its reward panel.
 * ClaimRewardFunction closes that panel and pays by slot number: money, cash, a booster or
 * nothing. The fields value and owed_ carry the landing from one step to the other.
 */
#include "boosters/Example_3Rewards.h"

#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "boosters/SpinWheelScript.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PrizeWheel.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "presentation/CoinPopUps.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"
#include "progression/CurrencyManager.h"

namespace buzz {

namespace {

void PlayEffect(int index) {
    if (ParticleClassScript::instance) ParticleClassScript::instance->ObjectInstantiateFunction(index);
}

void PayMoney(const SpinWheelScript& wheel, int slot) {
    const std::string price = SpinWheelScript::MoneyPrize(slot);
    if (CurrencyManager::Instance) CurrencyManager::Instance->AddMoney(price);
    PlayEffect(0);
    // The coins fly from the prize's text to the money counter.
    if (CoinPopUps::Instance && wheel.RewardText) CoinPopUps::Instance->PopUpOver(wheel.RewardText->Object());
    Log::Info("Coin Reward!.........." + CurrencyData::ConvertedCurrency(price));
}

void PayCash(int amount, int upperBound) {
    // Cash is added straight to the shared record, so one must exist first. The new total is saved
    // before the display and the effect follow.
    if (!CurrencyData::Instance) CurrencyData::MakeFreshInstance();
    CurrencyData& record = *CurrencyData::Instance;
    record.Cash = CurrencyData::AddMoney(record.Cash, std::to_string(amount));
    SaveLoad::SaveProgress();
    if (CurrencyManager::Instance) CurrencyManager::Instance->ShowCurrency();
    PlayEffect(2);
    // Names the slot's bound, as the prize's line always has.
    Log::Info("Cash Reward!.........." + std::to_string(upperBound));
}

// Used for the log line only, never for the amount paid. A slot past the end of the list gives 0;
// a negative slot is not checked for, and the callers pass 1 and 6.
int CashBound(const SpinWheelScript& wheel, int slot) {
    return slot < static_cast<int>(wheel.spinWheelDetail.size())
               ? wheel.spinWheelDetail[static_cast<size_t>(slot)].CashAmount
               : 0;
}

} // namespace

void Example_3Rewards::CollectReward(int Index) {
    // The name stays empty without a game or for an index outside the prizes, so listeners then
    // get text such as "9()".
    std::string name;
    if (_Game && Index >= 0 && Index < static_cast<int>(_Game->prizes.size()))
        name = _Game->prizes[static_cast<size_t>(Index)].name;
    const std::string result = std::to_string(Index) + "(" + name + ")";
    // Listeners run before the new landing is stored, so one that reads value still sees the
    // previous slot.
    for (const ResultListener& listener : _OnResult)
        listener(result);
    value = Index;
    owed_ = true;
    if (SpinWheelScript::Instance) SpinWheelScript::Instance->RewardPanelDetail(Index);
}

void Example_3Rewards::ClaimRewardFunction() {
    SpinWheelScript* wheel = SpinWheelScript::Instance;
    // The panel closes even when nothing is owed. If there is no wheel, the function returns with
    // the debt kept for a later claim.
    if (wheel && wheel->RewardPanel) wheel->RewardPanel->SetActive(false);
    // One payment per landing: a second tap finds nothing owed.
    if (!owed_ || !wheel) return;
    // Cleared before paying, so a claim made again from within the payment finds nothing owed.
    owed_ = false;
    if (SoundScript::instance) SoundScript::instance->PlaySoundFunction(SoundClipIndex::Collect);
    // The slot numbers are fixed here and must match the order of prizes on the wheel. A slot
    // outside 0 to 7 pays nothing, though its debt is already cleared.
    switch (value) {
    case 0:
    case 3:
    case 5:
        PayMoney(*wheel, value);
        break;
    case 1:
        // The amount paid is the wheel's CashRandom1, or CashRandom2 for slot 6; the second
        // argument only reaches the log.
        PayCash(wheel->CashRandom1, CashBound(*wheel, 1));
        break;
    case 6:
        PayCash(wheel->CashRandom2, CashBound(*wheel, 6));
        break;
    case 2:
        if (ProcessManager::Instance) ProcessManager::Instance->SpinWheelSpeedIncrease();
        Log::Info("Speed Booster Reward!..........");
        break;
    case 4:
        if (ProcessManager::Instance) ProcessManager::Instance->CoinMultiplierWatchAdFunction();
        Log::Info("Multiplier Booster Reward!..........");
        break;
    case 7:
        Log::Info("Empty Reward!..........");
        break;
    default:
        break;
    }
}

} // namespace buzz
