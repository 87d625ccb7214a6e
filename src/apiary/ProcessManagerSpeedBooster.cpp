// The speed boosters of the apiary manager.
#include "apiary/BeeController.h"
#include "apiary/ProcessManager.h"
#include "boosters/SecondsCountdownText.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "services/RewardedAdScript.h"

#include <algorithm>

namespace buzz {

namespace {
constexpr const char* SuperBeeCountdown = "SpeedIncreaseTimeDelay";
/// The reward kind that pays the super bee booster.
constexpr int SuperBeeReward = 2;
/// Only the first bees in spawn order are ever boosted by the super bee booster.
constexpr std::size_t SuperBees = 3;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// The flag is inverted: BeeSpeedIncreaseCheck is false while a bee is boosted. With two bees
// stored only those two are touched, and an empty entry is passed over.
void ProcessManager::SetFirstBeesBoosted(bool boosted) {
    const std::size_t count = std::min(SuperBees, TempBeeStore.size());
    for (std::size_t i = 0; i < count; ++i)
        if (TempBeeStore[i])
            if (auto* bee = TempBeeStore[i]->GetInChildren<BeeController>())
                bee->BeeSpeedIncreaseCheck = !boosted;
}

void ProcessManager::SpeedIncreaseFunction() {
    if (RewardedAdScript::Instance) RewardedAdScript::Instance->ShowRewardedVideo(SuperBeeReward);
}

void ProcessManager::SpeedIncreaseWatchAdFunction() {
    SetShown(SpeedIncreasePanel, false);
    SetFirstBeesBoosted(true);
    // The value is also zero while an old countdown waits out its last second. That sequence is
    // stopped before the new one starts, as it would otherwise end the boost and clear the newly
    // paid seconds.
    if (tempSpeedTimerValue == 0.0f) {
        tempSpeedTimerValue = SpeedIncreaseTimeDelayValue;
        StopSequence(SuperBeeCountdown);
        StartSequence(SpeedIncreaseTimeDelay(), SuperBeeCountdown);
    } else {
        // The running countdown reads this field at every step, so 4 seconds left become 14 with
        // the default length.
        tempSpeedTimerValue += SpeedIncreaseTimeDelayValue;
    }
}

Sequence ProcessManager::SpeedIncreaseTimeDelay() {
    SetShown(SpeedTimerObject, true);
    while (tempSpeedTimerValue > 0.0f) {
        if (SpeedTimerText) SpeedTimerText->text = SecondsCountdownText(tempSpeedTimerValue);
        co_await Wait(1.0);
        tempSpeedTimerValue -= 1.0f;
    }
    if (SpeedTimerText) SpeedTimerText->text = SecondsCountdownText(0.0f);
    // The bees stay boosted during this extra second at zero, so 10 paid seconds give about 11.
    co_await Wait(1.0);
    SetShown(SpeedTimerObject, false);
    SetFirstBeesBoosted(false);
    tempSpeedTimerValue = 0.0f;
}

void ProcessManager::SpinWheelSpeedIncrease() {
    SceneObject* bee = GetWorld().FindWithTag("Bee");
    if (!bee) return;
    Beeobject = bee;
    bcontroller = bee->GetInChildren<BeeController>();
    if (!bcontroller) return;
    bcontroller->BeeSpeedIncreaseCheck = false;
    singleBoostEnds_ = GetWorld().Time() + SpeedIncreaseTimeDelayValue;
    StartSequence(SingleBeeBoostTimeDelay());
}

double ProcessManager::SingleBeeBoostSecondsLeft() const {
    // A boost begun at scene time 30 with the default length ends at 40, so at 37 this gives 3.
    return std::max(0.0, singleBoostEnds_ - GetWorld().Time());
}

Sequence ProcessManager::SingleBeeBoostTimeDelay() {
    co_await Wait(SpeedIncreaseTimeDelayValue);
    if (bcontroller) bcontroller->BeeSpeedIncreaseCheck = true;
}

void ProcessManager::SetStoreSpeedFactor(float factor) {
    // A factor of 0 would wipe out CurrentSpeed and then be the divisor of the next change.
    // Otherwise, going from 2 to 3 turns a speed of 4 into 6.
    if (factor <= 0.0f || factor == StoreSpeedFactor) return;
    CurrentSpeed = CurrentSpeed / StoreSpeedFactor * factor;
    StoreSpeedFactor = factor;
}

} // namespace buzz
