/*
 * Sends the reward of a watched ad to the part of the game that asked for it. ShowRewardedVideo
 * stores the asked kind in RewardIndex and requests the ad. When the ad service manager announces
 * the reward, RewardedComplete pays that kind at once or, with an ad still up, queues it in
 * earned_ for OnFrame. Pay finds the kind in RewardKinds and calls its function. OnFrame also
 * watches whether a rewarded ad is ready and updates the watch-ad buttons when that changes.
 */
#include "services/RewardedAdScript.h"

#include "apiary/ProcessManager.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/OfflineTimerCounter.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "services/AdServiceManager.h"
#include "services/IAPStoreEaringScript.h"

namespace buzz {

RewardedAdScript* RewardedAdScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { RewardedAdScript::Instance = nullptr; }};

// Each payment reaches its owner through the scene's instance; an owner missing from the
// scene is reported, and nothing is paid.
template <class T> T* Owner(T* instance, std::string_view name) {
    // The null is passed on after the warning, so each caller can look up, test and pay in a
    // single if.
    if (!instance) Log::Warning("No " + std::string(name) + " in the scene for the reward: nothing is paid");
    return instance;
}

void PayFlower() {
    if (auto* panel = Owner(CurrencyManager::Instance, "upgrade panel")) panel->AddFlowerReward();
}
void PayPlant() {
    if (auto* panel = Owner(CurrencyManager::Instance, "upgrade panel")) panel->AddPlantReward();
}
void PayLevelUp() {
    if (auto* levels = Owner(EXPLevelScript::Instance, "level-up manager"))
        levels->CollectRewardWatchAdFunction();
}
void PayExtraBee() {
    if (auto* panel = Owner(CurrencyManager::Instance, "upgrade panel")) panel->ExtraBeeWatchAdFun();
}
void PaySpinWheel() {
    if (auto* panel = Owner(CurrencyManager::Instance, "upgrade panel")) panel->SpinWheelWatchAdFunction();
}
void PayCoinMultiplier() {
    if (auto* apiary = Owner(ProcessManager::Instance, "the coin booster"))
        apiary->CoinMultiplierWatchAdFunction();
}
void PayMainMenuMultiplier() {
    if (auto* menu = Owner(CoinMultiplyTimerScript::Instance, "the main-menu booster"))
        menu->CoinMultiplyWatchAdFunction();
}
void PaySuperBee() {
    if (auto* apiary = Owner(ProcessManager::Instance, "the apiary")) apiary->SpeedIncreaseWatchAdFunction();
}
void PayHoneyBooster() {
    if (auto* honey = Owner(HoneyColorScript::Instance, "the honey booster"))
        honey->HoneyColorChangeWatchAdFunction();
}
void PayStoreSpeedBooster() {
    // Despite the shared method name, this is not the payment of PayCoinMultiplier: that one goes
    // to ProcessManager, this one to SpeedIncreaseTimerScript.
    if (auto* store = Owner(SpeedIncreaseTimerScript::Instance, "the speed booster store"))
        store->CoinMultiplierWatchAdFunction();
}
void PayOfflineReward() {
    if (auto* offline = Owner(OfflineTimerCounter::Instance, "the offline earnings"))
        offline->CollectRewardWatchAdFunction();
}
void PayStoreCash() {
    if (auto* store = Owner(IAPStoreEaringScript::Instance, "store")) store->GetCashWatchAdFunction();
}
} // namespace

// The position in this table is the kind given to ShowRewardedVideo, so entries must not be
// reordered: the store asks for 10 and reaches PayStoreCash. An empty third field, as at 3 and 7,
// makes Pay skip LogEvent.
const std::array<RewardedAdScript::RewardKind, 12> RewardedAdScript::RewardKinds = {{
    {"Reward Flower!.......", &PayFlower, "flower_add"},
    {"Reward Plant!.......", &PayPlant, "plant_add"},
    {"Super Bee Booster!.......", &PaySuperBee, "super_bee_booster"},
    {"Multiply Booster!.......", &PayCoinMultiplier, ""},
    {"Honey Booster!.......", &PayHoneyBooster, "honey_booster"},
    {"Reward Offline Reward!.......", &PayOfflineReward, "offline_reward"},
    {"Reward Level Up Reward!.......", &PayLevelUp, "level_up_reward"},
    {"VIP Bonus Reward!.......", &PayExtraBee, ""},
    {"Main Menu Reward!.......", &PayMainMenuMultiplier, "x2_main_reward"},
    {"Main Menu Reward!.......", &PaySpinWheel, "spin_wheel_reward"},
    {"Store Cash Reward!.......", &PayStoreCash, "store_cash_reward"},
    {"Store Booster Reward!.........", &PayStoreSpeedBooster, "store_x2_reward"},
}};

void RewardedAdScript::OnCreate() {
    Instance = this;
    // Every button starts as its owner and the ad allow, ready or not, so none offers an
    // ad it cannot show.
    wasReady_ = RewardedReady();
    // wasReady_ was set just before, so the first OnFrame does not repeat this work unless
    // readiness has changed in between.
    RefreshWatchAdButtons();
}

void RewardedAdScript::OnActivate() {
    AdServiceManager::OnRewardedVideoCompleted.Add(this, [this] { RewardedComplete(); });
}

void RewardedAdScript::OnDeactivate() {
    AdServiceManager::OnRewardedVideoCompleted.Remove(this);
}

void RewardedAdScript::OnRemove() {
    // The static list outlives this object and its entry captures this, so an entry left behind
    // would call into a removed object. Removing it here as well covers a removal without a
    // deactivation before it.
    AdServiceManager::OnRewardedVideoCompleted.Remove(this);
    if (Instance == this) Instance = nullptr;
}

void RewardedAdScript::OnFrame() {
    const AdServiceManager* ads = AdServiceManager::Instance();
    // A missing manager counts as no ad on screen, so queued rewards are not held back for good.
    if (!earned_.empty() && !(ads && ads->IsShowingAd())) {
        // The queue is emptied before anything is paid. A payment that led to another completed
        // reward could then add to earned_ without disturbing this loop, and the new entry would
        // wait for the next frame.
        const std::vector<int> kinds = std::move(earned_);
        earned_.clear();
        for (const int kind : kinds)
            Pay(kind);
    }
    const bool ready = RewardedReady();
    // Only a change of readiness is noticed here. An owner whose own condition changes must call
    // SetWatchAdButton itself, as the cash store does around its rest.
    if (ready != wasReady_) {
        wasReady_ = ready;
        RefreshWatchAdButtons();
    }
}

void RewardedAdScript::ShowRewardedVideo(int ID) {
    Log::Info("Play Watch Ad Function!........");
    // Stored before the ad is requested, because RewardedComplete reads it. There is one slot, so
    // a later request replaces the kind; when no ad is ready the value simply waits unused.
    RewardIndex = ID;
    if (AdServiceManager* ads = AdServiceManager::Instance()) ads->ShowRewarded();
}

// The queue keeps the kind itself and not a reference to RewardIndex. If kind 10 is earned under
// an ad and kind 2 is requested before the next OnFrame, 10 is still what gets paid.
void RewardedAdScript::RewardedComplete() {
    const AdServiceManager* ads = AdServiceManager::Instance();
    // Paid in the game, not under the ad: the player sees what the ad gave.
    if (ads && ads->IsShowingAd())
        earned_.push_back(RewardIndex);
    else
        Pay(RewardIndex);
}

void RewardedAdScript::Pay(int kind) {
    // Valid kinds are 0 to 11. Both -1 and 12 stop here, before the table is indexed.
    if (kind < 0 || static_cast<std::size_t>(kind) >= RewardKinds.size()) {
        Log::Warning("No reward of kind " + std::to_string(kind) + ": nothing is paid");
        return;
    }
    const RewardKind& reward = RewardKinds[kind];
    Log::Info(std::string(reward.logLine));
    // Tested before the call, since calling a null function pointer is undefined behaviour.
    if (!reward.pay) {
        Log::Warning("Nothing pays a reward of kind " + std::to_string(kind) + " yet");
        return;
    }
    reward.pay();
    if (!reward.rewardName.empty()) LogEvent(reward.rewardName);
}

void RewardedAdScript::LogEvent(std::string_view) {
    count += 1.0f;
}

// Without a manager the answer is false, which turns the watch-ad buttons off instead of leaving
// them to offer nothing.
bool RewardedAdScript::RewardedReady() {
    const AdServiceManager* ads = AdServiceManager::Instance();
    return ads && ads->isRewardedAvailable();
}

// Both sides must agree: an owner that allows the ad still gets a disabled button while no ad is
// ready. An empty handle is ignored.
void RewardedAdScript::SetWatchAdButton(const Ref<Button>& button, bool ownerAllows) {
    if (button) button->interactable = ownerAllows && RewardedReady();
}

// An empty handle or an object without a Button becomes an empty Ref<Button>, which the overload
// above ignores, so callers need no check.
void RewardedAdScript::SetWatchAdButton(const Ref<SceneObject>& button, bool ownerAllows) {
    SetWatchAdButton(Ref<Button>(button ? button->Get<Button>() : nullptr), ownerAllows);
}

// For a button with no condition of its own: readiness alone decides.
void RewardedAdScript::WatchAdAvailabeButtonFunction(Ref<SceneObject> button) {
    SetWatchAdButton(button, true);
}

// A rule without a condition counts as allowed. Whether one is set is tested first, so an unset
// condition is not called.
void RewardedAdScript::RefreshWatchAdButtons() {
    for (const WatchAdButtonRule& rule : WatchAdsButton)
        SetWatchAdButton(rule.button, !rule.ownerAllows || rule.ownerAllows());
}

} // namespace buzz
