/*
 * Offers money for the time between two runs and pays it through a payout record. OnStart pays
 * what an earlier run still owed, then Examine measures the absence, and Offer prices it and shows
 * the panel after a delay. From there state_ decides: while it is Offered, a collect is accepted
 * and the renewals keep the absence on the clock; otherwise they store the present moment. Collect
 * turns the offer into an owed payout, and Pay adds the money when that record settles, at once or
 * after a wait.
 */
#include "boosters/OfflineTimerCounter.h"

#include "apiary/ParticleClassScript.h"
#include "boosters/AwaySummary.h"
#include "boosters/OfflineCounnter.h"
#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/OwedPayouts.h"
#include "money/Preferences.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "presentation/CoinPopUps.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"
#include "progression/CurrencyManager.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace buzz {

OfflineTimerCounter* OfflineTimerCounter::Instance = nullptr;
bool OfflineTimerCounter::OfflineRewardCheck = true;

namespace {
const StaticReset resetStatics{[] {
    OfflineTimerCounter::Instance = nullptr;
    OfflineTimerCounter::OfflineRewardCheck = true;
}};

/// 1 once the game scene has started at least once, in every mode.
constexpr const char* StartedKey = "OfflineReward";

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// What a collect shows at once, before its money arrives: the collect's sound, the coin
// effect, and coins flying from the amount to the money counter.
void Celebrate(const Ref<TextLabel>& amount) {
    if (SoundScript::instance) SoundScript::instance->PlaySoundFunction(SoundClipIndex::Collect);
    if (ParticleClassScript::instance) ParticleClassScript::instance->ObjectInstantiateFunction(0);
    if (CoinPopUps::Instance && amount) CoinPopUps::Instance->PopUpOver(amount->Object());
}
} // namespace

// Example: 7200 seconds, speed level 1, earning 100, 10 bees and timeslap 6 give 2 * (1 * 100 * 10
// * (60 / 6)) = 20000.
int OfflineTimerCounter::Amount(float seconds, float speedLevel, int perHeadEarn, int beeCount,
                                float timeslap) {
    const float hours = seconds / 3600.0f;
    const float rate =
        speedLevel * static_cast<float>(perHeadEarn) * static_cast<float>(beeCount) * (60.0f / timeslap);
    const float amount = hours * rate;
    // NaN would fail both comparisons below, and casting it is undefined, as it is for values
    // outside int, so all three cases leave before the cast.
    if (std::isnan(amount)) return 0;
    // This is 2 to the power 31, which float holds exactly; the largest int itself would be
    // rounded.
    if (amount >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (amount <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(amount);
}

void OfflineTimerCounter::OnCreate() {
    Instance = this;
}

void OfflineTimerCounter::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void OfflineTimerCounter::OnStart() {
    BUZZ_ASSERT(clock, "the offline earnings have no clock");
    SetShown(OfflineRewardPanel, false);
    PayOwed();
    if (clock) Examine();
    CallRepeating("OffLineRewardTimeSetTimeDelay", RenewEvery, RenewEvery,
                  [this] { OffLineRewardTimeSetTimeDelay(); });
}

void OfflineTimerCounter::Examine() {
    PreferenceStore& store = Application::Current()->Preferences();
    // The static flag outlasts the scene: a second start in the same run counts as no absence,
    // like the very first start with no stored mark.
    if (!OfflineRewardCheck || store.GetInt(StartedKey, 0) != 1) {
        OfflineRewardCheck = false;
        Log::Info("No Reward !.............");
        store.SetInt(StartedKey, 1);
        clock->savedate();
        return;
    }
    OfflineRewardCheck = false;
    // An absent moment would read as the year 1 and pay the most there is: a mode's
    // first start in a run, or a moment that cannot be read, offers nothing.
    if (!clock->HasMoment()) {
        Log::Warning("No readable offline moment for this mode: nothing is offered");
        clock->savedate();
        return;
    }
    timer = clock->checkdate();
    examined_ = timer;
    // A clock set back gives a negative time and ends here too.
    if (timer < LeastSecondsAway) {
        clock->savedate();
        return;
    }
    Offer();
}

void OfflineTimerCounter::Offer() {
    const CurrencyGetExcelDataScript* sheet = CurrencyGetExcelDataScript::Instance;
    const CurrencyVariableScript* row = sheet ? sheet->Record(1) : nullptr;
    // Written as a negated test so that NaN is refused along with 0, which Amount would divide by.
    if (!row || !(row->timeslap > 0.0f)) {
        Log::Warning("The price sheet gives no positive time: nothing is offered for the time away");
        clock->savedate();
        return;
    }
    const Preferences prefs = Preferences::Instance();
    const int amount =
        Amount(timer, prefs.SpeedLevel(), prefs.PerHeadEarn(), prefs.BeeCount(), row->timeslap);
    if (amount <= 0) {
        clock->savedate();
        return;
    }
    AmountCalculate = std::to_string(amount);
    if (RewardAmountText) RewardAmountText->text = CurrencyData::ConvertedCurrency(AmountCalculate);
    if (AwayText) AwayText->text = "You were away " + AwaySummary::Text(timer);
    // Collects are accepted from here on, before the panel shows, so the delayed call must check
    // the state again.
    state_ = State::Offered;
    CallLater("ShowOfflineReward", PanelDelay, [this] {
        if (state_ != State::Offered) return;
        SetShown(OfflineRewardPanel, true);
        Button* cash = CashCollectButton ? CashCollectButton->Get<Button>() : nullptr;
        if (cash)
            cash->interactable =
                CurrencyData::Instance && CurrencyData::Covers(CurrencyData::Instance->Cash, CashPrice);
    });
}

// With 7200 seconds offered, the moment is kept 7200 before now; a start 1000 seconds after the
// last renewal then finds 8200.
void OfflineTimerCounter::OffLineRewardTimeSetTimeDelay() {
    if (!clock) return;
    // An offer not yet paid keeps its absence on the clock.
    if (state_ == State::None)
        clock->savedate();
    else
        clock->savedateBefore(timer);
}

void OfflineTimerCounter::ClosePanel() {
    SetShown(OfflineRewardPanel, false);
    SetShown(TopBarPanel, false);
}

void OfflineTimerCounter::OfflineRewardCollectFunction() {
    if (state_ != State::Offered) return;
    ClosePanel();
    Celebrate(RewardAmountText);
    Pay(Collect(1));
}

void OfflineTimerCounter::CollectRewardFunction(int coinmultiplier) {
    if (state_ != State::Offered) return;
    ClosePanel();
    Celebrate(RewardAmountText);
    // Collect runs before the wait begins, so the payout is already owed during the delay.
    StartSequence(CollectTimeDelay(Collect(coinmultiplier)), "CollectTimeDelay");
}

void OfflineTimerCounter::CashCollectRewardFunction(int coinmultiplier) {
    // The state is tested first, so a second tap costs no cash.
    if (state_ != State::Offered || !CurrencyManagerScript::SpendCash(CashPrice)) return;
    CollectRewardFunction(coinmultiplier);
}

void OfflineTimerCounter::WactAdCollectRewardFunction(int coinmultiplier) {
    if (state_ != State::Offered) return;
    // Kept for the ad's reward, which arrives without a multiplier; until then the offer stays
    // open to the other collects.
    value = coinmultiplier;
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(RewardKind);
}

void OfflineTimerCounter::CollectRewardWatchAdFunction() {
    // If another collect took the offer while the ad ran, the state test there drops this one.
    CollectRewardFunction(value);
}

// The collect owes the payout and renews the moment in one frame, so both reach the disk
// together: a game ended at any moment after it pays the payout at its next start, once,
// and offers the time away no more.
OwedPayout OfflineTimerCounter::Collect(int times) {
    state_ = State::None;
    clock->savedate();
    // A negative multiplier becomes 0: the offer is used up but adds no money.
    return OwedPayouts::Instance().Owe(OwedPayouts::Offline, AmountCalculate, std::max(times, 0));
}

// Taken by value: the sequence outlives the caller's temporary, and a reference would dangle after
// the wait.
Sequence OfflineTimerCounter::CollectTimeDelay(OwedPayout owed) {
    co_await Wait(CollectDelay);
    Pay(owed);
}

void OfflineTimerCounter::Pay(const OwedPayout& owed) {
    if (OwedPayouts::Instance().Settle(owed.id)) PayAmount(owed);
}

void OfflineTimerCounter::PayOwed() {
    OwedPayouts::Instance().SettleAll(OwedPayouts::Offline, [](const OwedPayout& owed) {
        Log::Info("Paying the offline earnings of " + owed.amount + " collected before the game ended");
        PayAmount(owed);
    });
}

void OfflineTimerCounter::PayAmount(const OwedPayout& owed) {
    CurrencyManager* money = CurrencyManager::Instance;
    BUZZ_ASSERT(money, "the offline earnings have no upgrade panel to pay through");
    if (!money) return;
    // The amount is a string, so multiplying means repeated adds: 20000 with times 3 makes 60000.
    for (int i = 0; i < owed.times; ++i)
        money->AddMoney(owed.amount);
    money->CheckBtnStatus();
}

} // namespace buzz
