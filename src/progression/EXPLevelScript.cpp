/*
 * Counts experience points into Preferences and turns a full bar into a higher level plus a money
 * reward. The free, ad-paid and cash-paid collections all meet in CollectRewardFunction, which
 * takes the points, raises the level and books the reward as owed before a 1.5 s wait begins.
 * PayReward alone credits the money and raises the next reward; it is reached from that wait or,
 * for debts left by an earlier run, from OnStart.
 */
#include "progression/EXPLevelScript.h"

#include "apiary/ParticleClassScript.h"
#include "money/CurrencyData.h"
#include "money/CurrencyManagerScript.h"
#include "money/OwedPayouts.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/StaticReset.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"
#include "progression/Controls.h"
#include "progression/CurrencyManager.h"
#include "progression/Statistics.h"
#include "services/IAPStoreEaringScript.h"
#include "services/RewardedAdScript.h"

namespace buzz {

using namespace Controls;

EXPLevelScript* EXPLevelScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { EXPLevelScript::Instance = nullptr; }};

CurrencyData& Record() {
    if (!CurrencyData::Instance) CurrencyData::MakeFreshInstance();
    return *CurrencyData::Instance;
}
} // namespace

// The order matters: owed rewards are added to the loaded money and reward, so paying before
// LoadProgress would work on the fresh record instead. The labels come last because PayReward
// leaves the paid amount on LevelUpPanelText, while the panel should show the next reward.
void EXPLevelScript::OnStart() {
    Instance = this;
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    PayOwedRewards();
    SetText(MultiplyValueShowText, "Get X" + std::to_string(MultiplyValue));
    SetText(MultiplierAmountText, MultiplyBuyAmount);
    SetText(LevelText, "Level " + std::to_string(Preferences::Instance().ExpLevel()));
    Reward = Record().LevelUpPrice;
    SetText(LevelUpPanelText, Record().LevelUpPrice);
    CalculateExpPointFunction(0);
}

// Clears the pointer only if it is still this object's, so a successor that has already started
// stays registered.
void EXPLevelScript::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

// Points may run past the threshold and are kept. With StatExpPoint 10, level 3 needs 30 points:
// 12 points fill the bar to 0.4, and 30 or more show the collect button.
void EXPLevelScript::CalculateExpPointFunction(int Exp) {
    Preferences prefs = Preferences::Instance();
    prefs.SetExpPoint(prefs.ExpPoint() + Exp);
    const int threshold = StatExpPoint * prefs.ExpLevel();
    if (threshold <= 0) {
        Log::Warning("Experience threshold is not positive: the level bar stays empty");
        SetFill(FillBar, 0.0f);
        return;
    }
    SetFill(FillBar, static_cast<float>(prefs.ExpPoint()) / static_cast<float>(threshold));
    if (prefs.ExpPoint() >= threshold) SetActive(CollectRewardButton, true);
}

// Takes the points without testing the threshold, so call it only for a full bar. An Amount of 0
// credits no money, yet the payment step still raises the next reward.
void EXPLevelScript::CollectRewardFunction(int Amount) {
    SetActive(LevelUpPanel, false);
    SetActive(TopBarBorder, false);
    if (SoundScript::instance) {
        SoundScript::instance->PlaySoundFunction(SoundClipIndex::Collect);
        SoundScript::instance->PlayVibrationFunction();
    }
    if (ParticleClassScript::instance) ParticleClassScript::instance->ObjectInstantiateFunction(0);
    SetActive(CollectRewardButton, false);
    Preferences prefs = Preferences::Instance();
    const int level = prefs.ExpLevel();
    // Uses the level before the raise, and the surplus carries over: 23 points at level 2 leave 3
    // points at level 3.
    prefs.SetExpPoint(prefs.ExpPoint() - StatExpPoint * level);
    prefs.SetExpLevel(level + 1);
    Statistics::Count(Statistics::Tally::LevelsReached);
    SetText(LevelText, "Level " + std::to_string(level + 1));
    // Owed from the tap on, together with the raised level, so it outlives an end of the game.
    StartSequence(
        AddCurrencyTimeDelay(OwedPayouts::Instance().Owe(OwedPayouts::LevelUp, PayableReward(), Amount)),
        "AddCurrencyTimeDelay");
    if (Amount > 0) rewardCollected.Announce();
    // Redraws the bar for the new level and shows the button again if the surplus fills it too: 35
    // points at level 1 leave 25, and level 2 needs 20.
    CalculateExpPointFunction(0);
}

// LevelUpPrice rises only at payment, so a second collection within the 1.5 s must add the pending
// raises itself. With a reward of 500, a step of 500 and one debt waiting, it is owed 1000. It
// runs before Owe, so the new debt does not count itself.
std::string EXPLevelScript::PayableReward() const {
    std::string reward = Record().LevelUpPrice;
    for (std::size_t i = 0; i < OwedPayouts::Instance().Of(OwedPayouts::LevelUp).size(); ++i)
        reward = CurrencyData::AddMoney(reward, AddEXPPrice);
    return reward;
}

Sequence EXPLevelScript::AddCurrencyTimeDelay(OwedPayout owed) {
    co_await Wait(1.5);
    if (OwedPayouts::Instance().Settle(owed.id)) PayReward(owed);
}

void EXPLevelScript::PayOwedRewards() {
    OwedPayouts::Instance().SettleAll(OwedPayouts::LevelUp, [this](const OwedPayout& owed) {
        Log::Info("Paying the level-up reward of " + owed.amount + " collected before the game ended");
        PayReward(owed);
    });
}

// The next reward rises once per debt, whatever the multiplier: 500 owed three times credits 1500
// and adds AddEXPPrice once. Saving follows both changes, so the stored money and the stored next
// reward match.
void EXPLevelScript::PayReward(const OwedPayout& owed) {
    for (int i = 0; i < owed.times; ++i)
        if (CurrencyManagerScript::Instance) CurrencyManagerScript::Instance->AddCurrency(owed.amount);
    SetText(LevelUpPanelText, CurrencyData::ConvertedCurrency(owed.amount));
    Record().LevelUpPrice = CurrencyData::AddMoney(Record().LevelUpPrice, AddEXPPrice);
    Reward = Record().LevelUpPrice;
    SaveLoad::SaveProgress();
    if (CurrencyManager::Instance) CurrencyManager::Instance->CheckBtnStatus();
}

void EXPLevelScript::WatchAdCollectRewardFunction(int Amount) {
    // Kept in a member because the ad's payment arrives through CollectRewardWatchAdFunction,
    // which takes no argument.
    value = Amount;
    if (RewardedAdScript::Instance)
        RewardedAdScript::Instance->ShowRewardedVideo(6);
    else
        Log::Warning("No rewarded-ad dispatcher in the scene: no ad is shown");
}

void EXPLevelScript::CollectRewardWatchAdFunction() {
    CollectRewardFunction(value);
}

void EXPLevelScript::CashCollectRewardFunction(int Am) {
    if (CurrencyManagerScript::SpendCash(MultiplyBuyAmount)) {
        SetText(CashText, Record().Cash);
        SetActive(LevelUpPanel, false);
        CollectRewardFunction(Am);
    } else {
        IAPStoreEaringScript::Open(StorePanel);
        SetActive(LevelUpPanel, false);
    }
}

void EXPLevelScript::ConvertCurrencyFunction() {
    SetText(LevelUpPanelText, CurrencyData::ConvertedCurrency(Record().LevelUpPrice));
}

void EXPLevelScript::MultiplierButtonActiveFunction() {
    Button* button = ButtonOf(MultiplierButton);
    BUZZ_ASSERT(button, "the scene gives the level-up its cash-paid collect button");
    // Judged from the cash at this moment, so it has to be called again after the cash changes.
    if (button) button->interactable = CurrencyData::Covers(Record().Cash, MultiplyBuyAmount);
}

} // namespace buzz
