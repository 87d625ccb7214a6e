/*
 * Multiplies ProcessManager's PerHeadEarnMultiply by a factor and swaps the button for the timer
 * object. Factors stack, since each call works on the current value: 2 and then 3 on a multiplier
 * of 1 give 6.
 */
#include "boosters/MultiplierTimerScript.h"

#include "apiary/ProcessManager.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"

namespace buzz {

MultiplierTimerScript* MultiplierTimerScript::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { MultiplierTimerScript::Instance = nullptr; }};

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void MultiplierTimerScript::OnStart() {
    Instance = this;
    SetShown(TimerObj, false);
    SetShown(ButtonObj, true);
}

void MultiplierTimerScript::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void MultiplierTimerScript::CoinMultiplierFunction(int value) {
    SetShown(ButtonObj, false);
    SetShown(TimerObj, true);
    ProcessManager* manager = ProcessManager::Instance;
    if (!manager) return;
    manager->PerHeadEarnMultiply *= value;
    // A product of 0 would swallow every later factor, so counting restarts at 1.
    if (manager->PerHeadEarnMultiply <= 0) manager->PerHeadEarnMultiply = 1;
}

} // namespace buzz
