/*
 * Runs the honey booster from payment to expiry. HoneyColorChangeFunction only asks for the ad;
 * HoneyColorChangeWatchAdFunction applies the effect: it repaints the shared materials, fixes the
 * bonus and either starts the countdown or lengthens the running one. Payments and countdown share
 * tempHoneyTimerValue, where zero means that there is no countdown to lengthen. When the time is
 * up, the sequence puts back the first colours and clears the bonus.
 */
#include "boosters/HoneyColorScript.h"

#include "apiary/ProcessManager.h"
#include "boosters/SecondsCountdownText.h"
#include "money/Preferences.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/NumberFormat.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "services/RewardedAdScript.h"

namespace buzz {

HoneyColorScript* HoneyColorScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { HoneyColorScript::Instance = nullptr; }};
constexpr const char* Countdown = "ColorChangeTimeDelay";
/// The reward kind that pays the honey booster.
constexpr int HoneyReward = 4;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void HoneyColorScript::OnCreate() {
    Instance = this;
}

void HoneyColorScript::OnRemove() {
    // A newer instance may have registered by now; its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void HoneyColorScript::OnStart() {
    Paint(FirstHoneyColor);
}

void HoneyColorScript::Paint(const HoneyColors& colors) {
    for (const auto& material : HoneyMaterial)
        if (material) colors.PaintOn(*material);
    // A drop is honey only: no surface, froth or rim.
    if (DropMaterial) DropMaterial->SetColor(MaterialProperty::HoneyColor, colors.honey);
}

void HoneyColorScript::HoneyColorChangeFunction() {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(HoneyReward);
}

void HoneyColorScript::HoneyColorChangeWatchAdFunction() {
    SetShown(HoneyColorChangePanel, false);
    SetShown(TopBarPanel, false);
    Paint(SecondHoneyColor);
    const long long multiplier = ProcessManager::Instance ? ProcessManager::Instance->PerHeadEarnMultiply : 1;
    // Whole hundredths of the earning: 150 earns a bonus of 5 percent of 100.
    const long long hundreds =
        static_cast<long long>(Preferences::Instance().PerHeadEarn()) * multiplier / 100;
    // Fixed from the earning at payment. With 5 percent, 80 gives 0, and 150 at multiplier 3 gives
    // 450 / 100 = 4, so 20.
    CalculateValue = Production_Persentage * static_cast<float>(hundreds);
    Log::Info("CalculateValue : " + NumberFormat::FloatText(CalculateValue));
    if (tempHoneyTimerValue == 0.0f) {
        tempHoneyTimerValue = HoneyColorTimeDelayValue;
        // The old countdown may still be in its closing second with the time at 0; left running,
        // it would end the new booster's colours and bonus.
        StopSequence(Countdown);
        StartSequence(ColorChangeTimeDelay(), Countdown);
    } else {
        // The running loop reads this field on every pass: 4 seconds left become 14.
        tempHoneyTimerValue += HoneyColorTimeDelayValue;
    }
}

Sequence HoneyColorScript::ColorChangeTimeDelay() {
    SetShown(HoneyTimerObject, true);
    while (tempHoneyTimerValue > 0.0f) {
        if (HoneyTimerText) HoneyTimerText->text = SecondsCountdownText(tempHoneyTimerValue);
        co_await Wait(1.0);
        tempHoneyTimerValue -= 1.0f;
    }
    if (HoneyTimerText) HoneyTimerText->text = SecondsCountdownText(0.0f);
    co_await Wait(1.0);
    SetShown(HoneyTimerObject, false);
    Paint(FirstHoneyColor);
    CalculateValue = 0.0f;
    Log::Info("CalculateValue : 0");
    tempHoneyTimerValue = 0.0f;
}

} // namespace buzz
