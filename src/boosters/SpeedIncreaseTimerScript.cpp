/*
 * Runs a store speed factor as a countdown whose offer index and minutes are kept in Preferences,
 * so it can resume after a restart. Cash purchases and ad rewards both end in
 * BoosterActivateFunction, which starts, extends or converts the booster. OnFrame then advances
 * timer, and Tick takes one minute off mint when timer reaches 60. On a fresh start the stored
 * moment marks the beginning of the current minute; OnStart turns its age into timer, and
 * ResumeTimeDelay switches the countdown back on. The stored index decides which offer counts as
 * running, and an index outside the offers means none.
 */
#include "boosters/SpeedIncreaseTimerScript.h"

#include "apiary/ProcessManager.h"
#include "boosters/Counnter.h"
#include "money/CurrencyData.h"
#include "money/CurrencyManagerScript.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progression/CurrencyManager.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace buzz {

SpeedIncreaseTimerScript* SpeedIncreaseTimerScript::Instance = nullptr;

namespace {
/// A moment never stored reads as year 1; counted as about 30 years away, it ends any
/// countdown and stays a whole number of seconds.
constexpr float LongestAway = 1e9f;
/// The reward kind that pays the store's watch-ad offer.
constexpr int StoreSpeedReward = 11;
const StaticReset resetInstance{[] { SpeedIncreaseTimerScript::Instance = nullptr; }};

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Seconds since the last minute tick; a clock set back counts as no time at all, so the
/// booster never waits out the time the clock went back.
float SecondsSinceLastTick() {
    // The upper limit also keeps timer small enough for OnFrame to truncate it to an int.
    return Counnter::instance ? std::clamp(Counnter::instance->checkdate(), 0.0f, LongestAway) : 0.0f;
}

void StoreMoment() {
    if (Counnter::instance) Counnter::instance->savedate();
}

std::string TwoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}
} // namespace

void SpeedIncreaseTimerScript::OnCreate() {
    Instance = this;
}

void SpeedIncreaseTimerScript::OnRemove() {
    // A newer instance may already have registered itself, and removing an older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void SpeedIncreaseTimerScript::OnStart() {
    CurrencyData::MakeFreshInstance();
    SaveLoad::LoadProgress();
    const Preferences prefs = Preferences::Instance();
    // Time away goes straight into timer and is worked off later at one minute per frame. With 183
    // s away plus the 2 s wait in ResumeTimeDelay, timer is 185; from mint 5, three ticks leave
    // mint at 2 and timer near 5.
    timer = SecondsSinceLastTick();
    mint = prefs.TimerMint();
    SetShown(TimerObj, false);
    for (const SpeedIncreaseClass& offer : speedincreaseclass)
        if (offer.ShowTimeText)
            offer.ShowTimeText->text = std::to_string(offer.ShowIncreaseSpeedTimer) + " MIN";
    if (ValidOffer(prefs.BoosterIndex())) StartSequence(ResumeTimeDelay(), "ResumeTimeDelay");
}

// The apiary sets the common speed at its first frame; the factor goes on after that.
Sequence SpeedIncreaseTimerScript::ResumeTimeDelay() {
    co_await Wait(2.0);
    // The index is read again after the wait because a purchase in those two seconds may have
    // switched the offer. In that case timerStart is already true and the factor is already
    // applied.
    const int offer = Preferences::Instance().BoosterIndex();
    if (timerStart || !ValidOffer(offer)) co_return;
    ShowFactor(offer);
    timerStart = true;
}

bool SpeedIncreaseTimerScript::ValidOffer(int index) const {
    return index >= 0 && index < static_cast<int>(speedincreaseclass.size());
}

int SpeedIncreaseTimerScript::RunningOffer() const {
    const int offer = Preferences::Instance().BoosterIndex();
    return ValidOffer(offer) ? offer : -1;
}

// The index must have passed ValidOffer, since it is used on the vector unchecked.
void SpeedIncreaseTimerScript::ShowFactor(int index) {
    const int factor = speedincreaseclass[index].IncreaseSpeed;
    if (TimerMultiplayText) TimerMultiplayText->text = "X" + std::to_string(factor);
    SetShown(TimerObj, true);
    if (ProcessManager::Instance) ProcessManager::Instance->SetStoreSpeedFactor(static_cast<float>(factor));
}

void SpeedIncreaseTimerScript::CoinMultiplierFunction(int indexValue) {
    // Checked before paying, so an unknown offer costs nothing.
    if (!ValidOffer(indexValue)) return;
    if (!CurrencyManagerScript::SpendCash(speedincreaseclass[indexValue].BuyPrice)) {
        ShowMessage("Don't have sufficient Balance!");
        return;
    }
    if (CurrencyManager::Instance) CurrencyManager::Instance->ShowCurrency();
    BoosterActivateFunction(indexValue);
}

void SpeedIncreaseTimerScript::WatchAdCoinMultiplierFunction() {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(StoreSpeedReward);
}

bool SpeedIncreaseTimerScript::WatchAdAllowed() const {
    // The name must match the one given to StartSequence in CoinMultiplierWatchAdFunction, because
    // the running sequence itself is the record that the offer is resting.
    return !IsSequenceRunning("WatchAdRestTimeDelay");
}

void SpeedIncreaseTimerScript::CoinMultiplierWatchAdFunction() {
    BoosterActivateFunction(0);
    StartSequence(WatchAdRestTimeDelay(), "WatchAdRestTimeDelay");
    RewardedAdScript::SetWatchAdButton(StoreWatchAdPowerButton, false);
}

Sequence SpeedIncreaseTimerScript::WatchAdRestTimeDelay() {
    co_await Wait(5.0);
    RewardedAdScript::SetWatchAdButton(StoreWatchAdPowerButton, true);
}

void SpeedIncreaseTimerScript::BoosterActivateFunction(int indexValue) {
    if (!ValidOffer(indexValue)) return;
    Preferences prefs = Preferences::Instance();
    const SpeedIncreaseClass& offer = speedincreaseclass[indexValue];
    // Taken from the stored index rather than timerStart, so a booster still waiting in
    // ResumeTimeDelay is extended or converted instead of being overwritten.
    const int running = RunningOffer();
    if (running < 0) {
        // mint excludes the minute in progress: a 5 minute offer starts with mint 4 and timer 0,
        // shows 04:59 first and ends after five full minutes.
        mint = offer.ShowIncreaseSpeedTimer - 1;
        prefs.SetTimerMint(mint);
        timer = 0.0f;
        StoreMoment();
    } else if (running == indexValue) {
        // Stored at once: minutes paid for outlive a restart before the next minute ends.
        mint += offer.ShowIncreaseSpeedTimer;
        // timer and the stored moment stay untouched because the current minute simply goes on:
        // 2:30 left plus 5 minutes becomes 7:30.
        prefs.SetTimerMint(mint);
    } else {
        // The time left is worth the same earnings at the new factor.
        const float left = static_cast<float>(mint) + static_cast<float>(sec) / 60.0f;
        const float perMinute = static_cast<float>(prefs.PerHeadEarn()) * prefs.SpeedLevel() *
                                static_cast<float>(prefs.BeeCount());
        // perMinute cancels out again below, so the time left is scaled by old factor over new
        // factor. With 2.5 minutes left, going from factor 2 to factor 4 gives 1.25 minutes, or 75
        // seconds. The second form gives the same result without dividing by zero when there are
        // no earnings.
        CalculateAmount = left * perMinute * static_cast<float>(speedincreaseclass[running].IncreaseSpeed) /
                          static_cast<float>(offer.IncreaseSpeed);
        float seconds = perMinute > 0.0f
                            ? CalculateAmount / perMinute * 60.0f
                            : left * 60.0f * static_cast<float>(speedincreaseclass[running].IncreaseSpeed) /
                                  static_cast<float>(offer.IncreaseSpeed);
        int minutes = 0;
        // Splits the converted time into minutes and a remainder: 75 seconds become 1 minute and
        // 15 seconds.
        while (seconds > 59.0f) {
            seconds -= 60.0f;
            ++minutes;
        }
        mint = minutes + offer.ShowIncreaseSpeedTimer;
        prefs.SetTimerMint(mint);
        timer = seconds;
        score = static_cast<int>(seconds);
        StoreMoment();
    }
    prefs.SetBoosterIndex(indexValue);
    ShowFactor(indexValue);
    timerStart = true;
    ShowMessage("Congratulation!\nYou get " + std::to_string(offer.ShowIncreaseSpeedTimer) +
                " Min Speed Booster.");
}

void SpeedIncreaseTimerScript::OnFrame() {
    const float frame = static_cast<float>(GetWorld().FrameTime());
    timer += frame;
    score = static_cast<int>(timer);
    // timer advances even with no booster running, which is why a fresh start sets it to 0. A mint
    // of -1 keeps Tick from running.
    if (mint >= 0 && timerStart) Tick();
}

void SpeedIncreaseTimerScript::Tick() {
    if (score >= 60) {
        Preferences prefs = Preferences::Instance();
        // mint 0 is the last minute, so its end finishes the booster. Clearing the stored index
        // keeps a restart from resuming it, and the decrement below brings mint to -1.
        if (mint <= 0) {
            SetShown(TimerObj, false);
            timerStart = false;
            prefs.SetBoosterIndex(-1);
            if (ProcessManager::Instance) ProcessManager::Instance->SetStoreSpeedFactor(1.0f);
        }
        --mint;
        prefs.SetTimerMint(mint);
        StoreMoment();
        timer -= 60.0f;
        score = static_cast<int>(timer);
        timer += SecondsSinceLastTick() + static_cast<float>(GetWorld().FrameTime());
    } else if (score >= 0) {
        sec = 59 - score;
    }
    // On the finishing frame mint is already -1; without the lower limit the minutes would read
    // "0-1".
    if (timerText)
        timerText->text = TwoDigits(std::max(mint, 0)) + (sec > 9 ? ":" : ":0") + std::to_string(sec);
}

void SpeedIncreaseTimerScript::ShowMessage(std::string text) {
    if (LessPanelText) LessPanelText->text = std::move(text);
    SetShown(LessCoinPanel, true);
}

} // namespace buzz
