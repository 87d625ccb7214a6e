/*
 * Shows honey rising and sinking by scaling its height between 0 and 0.8 while its width and depth
 * stay the same.
 */
#include "apiary/HiveMechanism.h"

#include "platform/Assert.h"
#include "platform/Tween.h"

namespace buzz {

namespace {
const glm::vec3 FlatHoney{0.8f, 0.0f, 0.8f};
const glm::vec3 FullHoney{0.8f, 0.8f, 0.8f};
} // namespace

void HiveMechanism::FillHoney(float beesittime) {
    BUZZ_ASSERT(Honey, "a hive point was made without its honey");
    if (!Honey) return;
    // Flattened before it is shown, so the honey does not appear at the height an earlier run
    // left.
    Tween::Scale(*Honey, FlatHoney, 0.0f);
    Honey->SetActive(true);
    // An unbuilt hive only shows its honey flat.
    if (!isCreated) return;
    Tween::Scale(*Honey, FullHoney, beesittime);
    StartSequence(EmptyHive(beesittime), "EmptyHive");
}

Sequence HiveMechanism::EmptyHive(float beesit) {
    isFilled = false;
    co_await Wait(beesit);
    BUZZ_ASSERT(Honey, "a hive point was made without its honey");
    if (Honey) Tween::Scale(*Honey, FlatHoney, beesit);
    co_await Wait(1.0);
    if (Honey) Honey->SetActive(false);
}

} // namespace buzz
