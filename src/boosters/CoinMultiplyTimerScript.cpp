/*
 * Runs a timed doubling of the manager's PerHeadEarnMultiply. CoinMultiplyFunction stores the
 * minutes in value and asks for the ad; CoinMultiplyWatchAdFunction later reads value, doubles the
 * factor and starts the countdown sequence. That sequence writes the remaining time each second
 * and halves the factor at its end, so each doubling is paired with one halving.
 */
#include "boosters/CoinMultiplyTimerScript.h"

#include "apiary/ProcessManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "services/RewardedAdScript.h"

#include <algorithm>
#include <string>

namespace buzz {

CoinMultiplyTimerScript* CoinMultiplyTimerScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { CoinMultiplyTimerScript::Instance = nullptr; }};

/// A minute of the countdown: its second counter runs from 59 down to 1.
constexpr double SecondsPerMinute = 59.0;

/// The rewarded ad's kind that pays the booster.
constexpr int RewardKind = 8;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void CoinMultiplyTimerScript::OnCreate() {
    Instance = this;
}

void CoinMultiplyTimerScript::OnStart() {
    SetShown(TimerObj, false);
    SetShown(ButtonObj, true);
}

void CoinMultiplyTimerScript::OnRemove() {
    // Clears the pointer only if it still names this object, so removing an old booster does not
    // drop a newer one.
    if (Instance == this) Instance = nullptr;
}

void CoinMultiplyTimerScript::CoinMultiplyFunction(int Mint) {
    value = Mint;
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(RewardKind);
}

void CoinMultiplyTimerScript::CoinMultiplyWatchAdFunction() {
    SetShown(TimerObj, true);
    SetShown(ButtonObj, false);
    if (ProcessManager::Instance) ProcessManager::Instance->PerHeadEarnMultiply *= 2;
    // The later end wins, so a short booster cannot shorten a longer one. With value 3 at scene
    // time 100 the end is 100 + 59 * 3 = 277.
    endsAt_ = std::max(endsAt_, GetWorld().Time() + SecondsPerMinute * std::max(value, 0));
    StartSequence(MultiplyTimerTimeDelay(value));
}

double CoinMultiplyTimerScript::SecondsLeft() const {
    return std::max(0.0, endsAt_ - GetWorld().Time());
}

std::string CoinMultiplyTimerScript::TimeText(int minutes, int seconds) {
    return (minutes <= 9 ? "0" : "") + std::to_string(minutes) + (seconds > 9 ? " : " : " : 0") +
           std::to_string(seconds);
}

// For mint 2 the minutes run 1, then 0, with 59 one-second waits each: the text goes from "01 :
// 59" to "00 : 01" in 118 seconds. A mint of 0 or less skips the loop and goes straight to the
// halving.
Sequence CoinMultiplyTimerScript::MultiplyTimerTimeDelay(int mint) {
    Log::Info("TimeDelay!............................");
    int minutes = mint - 1;
    Log::Info("TimeCount : " + std::to_string(minutes));
    while (minutes >= 0) {
        int seconds = 59;
        Log::Info("Second : " + std::to_string(seconds));
        while (seconds > 0) {
            if (textInfo) textInfo->text = TimeText(minutes, seconds);
            co_await Wait(1.0);
            --seconds;
        }
        --minutes;
    }
    SetShown(TimerObj, false);
    SetShown(ButtonObj, true);
    if (ProcessManager* manager = ProcessManager::Instance) {
        manager->PerHeadEarnMultiply /= 2;
        // Integer division turns a factor of 1 into 0, which would wipe out earnings multiplied by
        // it, so the factor is kept at 1 or more.
        if (manager->PerHeadEarnMultiply <= 0) manager->PerHeadEarnMultiply = 1;
    }
}

} // namespace buzz
