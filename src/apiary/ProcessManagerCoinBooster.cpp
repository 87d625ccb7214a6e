// The coin multiplier booster of the apiary manager: the x2 and x3 boosters a rewarded ad
// pays, their second countdowns and what they do to the coin multiplier at each end.
#include "apiary/ProcessManager.h"
#include "platform/Image.h"
#include "platform/NumberFormat.h"
#include "platform/TextLabel.h"
#include "services/RewardedAdScript.h"

namespace buzz {

namespace {
constexpr const char* X2Countdown = "CoinMultiplierFunctionTimeDelay";
constexpr const char* X3Countdown = "CoinMultiplier3XFunctionTimeDelay";
/// The amount of x2 when a booster is paid before any choice was made on the panel.
constexpr int UnchosenAmount = 2;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The rewarded ad's kind that pays the booster.
constexpr int RewardKind = 3;

void LogReward(std::string_view name) {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->LogEvent(name);
}

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}
} // namespace

struct ProcessManager::CoinBoost {
    int amount;
    float& remaining;
    const char* countdown;
    bool x3;
};

void ProcessManager::SelectMultiplyValue(int value) {
    boosterSelect = value;
    if (value != 2 && value != 3) return;
    const std::string times = value == 3 ? "X3" : "X2";
    if (MultiplyPanelIcon)
        MultiplyPanelIcon->picture = value == 3 ? MultiplyBy3BoosterIcon : MultiplyBy2BoosterIcon;
    SetText(MultiplyPanelText, "Faster the Bee to Get Earnings With " + times);
    SetText(MultiplyButtonText, "Get " + times + " \n Activate");
    if (value == 3)
        TempMultiplierValue3x = 3;
    else
        TempMultiplyValue = 2;
}

void ProcessManager::CoinMultiplierFunction() {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(RewardKind);
}

void ProcessManager::CoinMultiplierWatchAdFunction() {
    SetShown(CoinMultiplierPanel, false);
    SetShown(TopBarBlock, false);
    if (boosterSelect == 3) {
        CoinMultiplier3XWatchAdFunction();
        LogReward("x3_booster");
        return;
    }
    // Paid before any choice, the booster is the x2 it offers first, never a factor of 0.
    if (TempMultiplyValue == 0) TempMultiplyValue = UnchosenAmount;
    PayCoinBoost({TempMultiplyValue, tempMultiplyTimerValue, X2Countdown, false});
    LogReward("x2_booster");
}

void ProcessManager::CoinMultiplier3XWatchAdFunction() {
    PayCoinBoost({TempMultiplierValue3x, tempMultiply3xTimerValue, X3Countdown, true});
}

void ProcessManager::PayCoinBoost(const CoinBoost& boost) {
    // A booster still running only lasts longer.
    if (boost.remaining != 0.0f) {
        boost.remaining += CoinMultiplierTimeDelayValue;
        return;
    }
    boost.remaining = CoinMultiplierTimeDelayValue;
    // In its countdown's last second the amount is still in the multiplier: the countdown
    // starts anew over it, as adding it again would leave it there after the end.
    bool& applied = coinBoostApplied_[boost.x3 ? 1 : 0];
    if (!applied) {
        if (PerHeadEarnMultiply == 1)
            PerHeadEarnMultiply = boost.amount;
        else
            PerHeadEarnMultiply += boost.amount;
        applied = true;
    }
    StopSequence(boost.countdown);
    StartSequence(boost.x3 ? CoinMultiplier3XFunctionTimeDelay() : CoinMultiplierFunctionTimeDelay(),
                  boost.countdown);
}

Sequence ProcessManager::CoinMultiplierFunctionTimeDelay() {
    return CoinBoostCountdown(false);
}

Sequence ProcessManager::CoinMultiplier3XFunctionTimeDelay() {
    return CoinBoostCountdown(true);
}

Sequence ProcessManager::CoinBoostCountdown(bool x3) {
    // The manager outlives its sequences, so its fields are read afresh at every step.
    const Ref<SceneObject>& timer = x3 ? Multiplier3xTimerObject : MultiplierTimerObject;
    const Ref<TextLabel>& text = x3 ? Multiplier3xTimerText : MultiplierTimerText;
    float& remaining = x3 ? tempMultiply3xTimerValue : tempMultiplyTimerValue;
    SetShown(timer, true);
    while (remaining > 0.0f) {
        SetText(text, (remaining < 10.0f ? "00 : 0" : "00 : ") + NumberFormat::FloatText(remaining));
        co_await Wait(1.0);
        remaining -= 1.0f;
    }
    SetText(text, "00 : 00");
    co_await Wait(1.0);
    SetShown(timer, false);
    remaining = 0.0f;
    coinBoostApplied_[x3 ? 1 : 0] = false;
    PerHeadEarnMultiply -= x3 ? TempMultiplierValue3x : TempMultiplyValue;
    if (PerHeadEarnMultiply < 2) PerHeadEarnMultiply = 1;
}

} // namespace buzz
