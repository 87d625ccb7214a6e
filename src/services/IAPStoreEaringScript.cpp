/*
 * Works out what each pack is worth, sells packs for cash and pays cash for a watched ad.
 * PackAmount is the one price formula, used for the labels and again at the purchase. A purchase
 * runs from SpendCash through PackAmount to CurrencyManager and ends in the message panel. An ad
 * reward leaves through the rewarded-ad dispatcher, returns in GetCashWatchAdFunction and is
 * booked by AddCash, which sets resting_ until a timed sequence clears it.
 */
#include "services/IAPStoreEaringScript.h"

#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/StaticReset.h"
#include "presentation/PanelCrossButtonScript.h"
#include "progression/Controls.h"
#include "progression/CurrencyManager.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace buzz {

using namespace Controls;

IAPStoreEaringScript* IAPStoreEaringScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { IAPStoreEaringScript::Instance = nullptr; }};

// Creates the record on first use, so a reward that arrives before OnStart has made one still has
// somewhere to go.
CurrencyData& Record() {
    if (!CurrencyData::Instance) CurrencyData::MakeFreshInstance();
    return *CurrencyData::Instance;
}

std::string Short(std::string_view money) {
    return CurrencyData::ConvertedCurrency(money);
}

std::string Congratulation(std::string_view amount) {
    return "Congratulation!\nYou get " + Short(amount) + " Cash.";
}
} // namespace

void IAPStoreEaringScript::OnCreate() {
    Instance = this;
}

void IAPStoreEaringScript::OnRemove() {
    // Cleared only while it still points here: a store created later has already put itself in
    // Instance.
    if (Instance == this) Instance = nullptr;
}

void IAPStoreEaringScript::OnStart() {
    ShowCoinAmount();
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
}

std::string IAPStoreEaringScript::PackAmount(const StoreObjClass& pack) {
    const CurrencyGetExcelDataScript* sheet = CurrencyGetExcelDataScript::Instance;
    const CurrencyVariableScript* record = sheet ? sheet->Record(1) : nullptr;
    if (!record) {
        Log::Warning("The price sheet has no line for the store: every pack is worth 0");
        return "0";
    }
    // Whole numbers throughout: a speed level of 1.9 counts as 1, a time of 7 s as
    // 60 div 7 = 8 rounds a minute; a time below a second earns nothing.
    const auto whole = [](float value) {
        // NaN and infinity count as 0, and the clamp keeps the rest within int64_t, because
        // converting a float outside that range is undefined behaviour.
        if (!std::isfinite(value)) return int64_t{0};
        return static_cast<int64_t>(std::clamp(value, -1e18f, 1e18f));
    };
    const int64_t seconds = whole(record->timeslap);
    // The test also prevents a division by zero. A time above 60 s gives 0 rounds as well, and
    // with that a pack worth 0.
    const int64_t rounds = seconds == 0 ? 0 : 60 / seconds;
    const Preferences prefs = Preferences::Instance();
    // With a per-head earning of 5, a pack of 10 minutes, speed level 1.9, 4 bees and a time of 7
    // s, this is 5 * 10 * 1 * 4 * 8 = 1600.
    const int64_t factors[] = {prefs.PerHeadEarn(), whole(pack.Time), whole(prefs.SpeedLevel()),
                               prefs.BeeCount(), rounds};
    int64_t amount = 1;
    // On overflow the builtin returns true and leaves a wrapped product in amount, so the maximum
    // replaces it. The loop must stop there, since multiplying on from the maximum would overflow
    // again.
    for (const int64_t factor : factors)
        if (__builtin_mul_overflow(amount, factor, &amount)) {
            Log::Warning("A store pack is worth more than the store can count: it pays the most it can");
            amount = std::numeric_limits<int64_t>::max();
            break;
        }
    // A negative factor is a broken save, never a debt.
    return std::to_string(std::max<int64_t>(amount, 0));
}

void IAPStoreEaringScript::ShowCoinAmount() {
    // CalculateAmount is left holding the last pack's value, so a purchase cannot rely on it and
    // computes its own.
    for (StoreObjClass& pack : storeObjectclass) {
        CalculateAmount = "0";
        CalculateAmount = PackAmount(pack);
        SetText(pack.timeTest, NumberFormat::FloatText(pack.Time) + " Mint");
        SetText(pack.CoinsAmountText, Short(CalculateAmount));
    }
}

void IAPStoreEaringScript::OpenStoreFunction() {
    ShowCoinAmount();
    SetActive(StorePanel, true);
    if (CrossButton && StoreCloseButton) CrossButton->CrossButtonActiveFunction(StoreCloseButton);
}

void IAPStoreEaringScript::Open(const Ref<SceneObject>& panel) {
    if (Instance && panel && Instance->StorePanel.Get() == panel.Get())
        Instance->OpenStoreFunction();
    else
        SetActive(panel, true);
}

void IAPStoreEaringScript::BuySpecificAmountCoinsFunction(int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= storeObjectclass.size()) {
        Log::Warning("The store has no pack " + std::to_string(value));
        return;
    }
    const StoreObjClass& pack = storeObjectclass[value];
    // A refusal ends the purchase here, before any money is worked out or added.
    if (!CurrencyManagerScript::SpendCash(std::to_string(pack.BuyAmount))) {
        ShowMessage("Don't have sufficient Balance!");
        return;
    }
    // Worth what the apiary earns now, which may be more than the label showed.
    CalculateAmount = PackAmount(pack);
    if (CurrencyManager::Instance)
        CurrencyManager::Instance->AddMoney(CalculateAmount);
    else
        Log::Warning("No upgrade panel in the scene: the pack's money is not paid");
    ShowMessage(Congratulation(CalculateAmount));
    SetText(CoinText, Short(Record().currencyValue));
    if (CurrencyManager::Instance) CurrencyManager::Instance->ShowCurrency();
}

void IAPStoreEaringScript::WatchAdGetCashFunction() {
    // 10 is the position of the store's entry in RewardedAdScript::RewardKinds, whose function
    // calls GetCashWatchAdFunction. The two must change together.
    if (RewardedAdScript::Instance)
        RewardedAdScript::Instance->ShowRewardedVideo(10);
    else
        Log::Warning("No rewarded-ad dispatcher in the scene: no ad is shown");
}

void IAPStoreEaringScript::GetCashWatchAdFunction() {
    AddCash(AdCashReward);
}

void IAPStoreEaringScript::AddCash(int CashValue) {
    CurrencyData& record = Record();
    // Cash is kept as a money string, so the sum goes through CurrencyData::AddMoney. The save
    // follows at once, before the player is told.
    record.Cash = CurrencyData::AddMoney(record.Cash, std::to_string(CashValue));
    SaveLoad::SaveProgress();
    if (CurrencyManager::Instance) CurrencyManager::Instance->ShowCurrency();
    // Set before the button is updated, so WatchAdAllowed() is false there and the button goes off
    // even when another ad is ready.
    resting_ = true;
    RewardedAdScript::SetWatchAdButton(WatchAdButton, WatchAdAllowed());
    ShowMessage(Congratulation(std::to_string(CashValue)));
    // A newer reward starts the pause over.
    StopSequence("WatchAdButtonCheckFunction");
    StartSequence(WatchAdButtonCheckFunction(), "WatchAdButtonCheckFunction");
}

// With rewards at 0 s and 3 s, AddCash stops the first wait and starts another, so the button
// rests until 8 s and not 5 s.
Sequence IAPStoreEaringScript::WatchAdButtonCheckFunction() {
    co_await Wait(WatchAdPause);
    resting_ = false;
    // The end of the rest is not enough by itself: SetWatchAdButton also requires a ready rewarded
    // ad.
    RewardedAdScript::SetWatchAdButton(WatchAdButton, WatchAdAllowed());
}

void IAPStoreEaringScript::ShowMessage(std::string text) {
    SetText(PanelText, std::move(text));
    SetActive(LessCoinPanel, true);
    if (CrossButton && MessageCloseButton) CrossButton->CrossButtonActiveFunction(MessageCloseButton);
}

} // namespace buzz
