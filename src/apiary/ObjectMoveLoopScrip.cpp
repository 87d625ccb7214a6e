/*
 * Runs two jars through one filling place by swapping which of them counts as current. OnFrame
 * moves both towards their places and sets the belt's flags by whether the current jar has
 * arrived. ResetTargetFunction covers the line with BlockHoney and starts the delayed sequence for
 * the jar that is full, and that sequence swaps the roles.
 */
#include "apiary/ObjectMoveLoopScrip.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Assert.h"

#include <glm/glm.hpp>

namespace buzz {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    BUZZ_ASSERT(object, "the jar line was built without its plank or a full-jar look");
    if (object) object->SetActive(shown);
}

void RunBelt(const Ref<Animator>& belt, bool moving) {
    BUZZ_ASSERT(belt, "the jar line was built without its belt animation");
    if (!belt) return;
    belt->SetBool(AnimatorFlag::Move, moving);
    belt->SetBool(AnimatorFlag::Stay, !moving);
}
} // namespace

void ObjectMoveLoopScrip::OnStart() {
    // Fast enough that the jars stand at their places after the first frame.
    Speed = 1500.0f;
    TempHoneyJar1 = HoneyJar1;
    TempHoneyJar2 = HoneyJar2;
}

void ObjectMoveLoopScrip::OnFrame() {
    BUZZ_ASSERT(TempHoneyJar1 && TempHoneyJar2 && position2 && Position3,
                "the jar line was built without its jars or places");
    if (TempHoneyJar1 && position2)
        TempHoneyJar1->transform.MoveTowards(position2->transform.Position(), Speed);
    if (TempHoneyJar2 && Position3)
        TempHoneyJar2->transform.MoveTowards(Position3->transform.Position(), Speed);
    // The exact comparison relies on MoveTowards ending on the target itself. A missing jar or
    // place counts as arrived, so the belt stands still.
    const bool atFillingPlace = !TempHoneyJar1 || !position2 ||
                                TempHoneyJar1->transform.Position() == position2->transform.Position();
    if (!atFillingPlace) {
        RunBelt(BeltAnimator, true);
        check = true;
    } else {
        RunBelt(BeltAnimator, false);
        // During the two seconds before the swap the full jar still stands here with check false,
        // which keeps BlockHoney shown. It is hidden once the next jar has travelled and arrived.
        if (check) SetShown(BlockHoney, false);
    }
}

void ObjectMoveLoopScrip::ResetTargetFunction() {
    Speed = fracJourney;
    if (TempHoneyJar1 == HoneyJar1) {
        check = false;
        SetShown(BlockHoney, true);
        StartSequence(TimeDelay1(), "TimeDelay1");
    } else if (TempHoneyJar1 == HoneyJar2) {
        check = false;
        SetShown(BlockHoney, true);
        StartSequence(TimeDelay2(), "TimeDelay2");
    }
}

Sequence ObjectMoveLoopScrip::TimeDelay1() {
    co_await Wait(2.0);
    BUZZ_ASSERT(TempHoneyJar2 && Position1, "the jar line was built without its jars or places");
    // TempHoneyJar2 still names the jar that was carried away earlier, so it must be put at the
    // entrance before the roles swap.
    if (TempHoneyJar2 && Position1) TempHoneyJar2->transform.SetPosition(Position1->transform.Position());
    TempHoneyJar1 = HoneyJar2;
    TempHoneyJar2 = HoneyJar1;
    SetShown(AlreadyFillJar2, false);
}

// The mirror of TimeDelay1, for when jar 2 is the full one.
Sequence ObjectMoveLoopScrip::TimeDelay2() {
    co_await Wait(2.0);
    BUZZ_ASSERT(TempHoneyJar2 && Position1, "the jar line was built without its jars or places");
    if (TempHoneyJar2 && Position1) TempHoneyJar2->transform.SetPosition(Position1->transform.Position());
    TempHoneyJar1 = HoneyJar1;
    TempHoneyJar2 = HoneyJar2;
    SetShown(AlreadyFillJar1, false);
}

} // namespace buzz
