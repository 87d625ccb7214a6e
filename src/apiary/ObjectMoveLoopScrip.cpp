#include "apiary/ObjectMoveLoopScrip.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"

#include <glm/glm.hpp>

namespace buzz {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void ObjectMoveLoopScrip::OnStart() {
    // Fast enough that the jars stand at their places after the first frame.
    Speed = 1500.0f;
    TempHoneyJar1 = HoneyJar1;
    TempHoneyJar2 = HoneyJar2;
}

void ObjectMoveLoopScrip::OnFrame() {
    if (TempHoneyJar1 && position2)
        TempHoneyJar1->transform.MoveTowards(position2->transform.Position(), Speed);
    if (TempHoneyJar2 && Position3)
        TempHoneyJar2->transform.MoveTowards(Position3->transform.Position(), Speed);
    const bool atFillingPlace = !TempHoneyJar1 || !position2 ||
                                TempHoneyJar1->transform.Position() == position2->transform.Position();
    if (!atFillingPlace) {
        if (BeltAnimator) {
            BeltAnimator->SetBool(AnimatorFlag::Move, true);
            BeltAnimator->SetBool(AnimatorFlag::Stay, false);
        }
        check = true;
    } else {
        if (BeltAnimator) {
            BeltAnimator->SetBool(AnimatorFlag::Move, false);
            BeltAnimator->SetBool(AnimatorFlag::Stay, true);
        }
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
    if (TempHoneyJar2 && Position1) TempHoneyJar2->transform.SetPosition(Position1->transform.Position());
    TempHoneyJar1 = HoneyJar2;
    TempHoneyJar2 = HoneyJar1;
    SetShown(AlreadyFillJar2, false);
}

Sequence ObjectMoveLoopScrip::TimeDelay2() {
    co_await Wait(2.0);
    if (TempHoneyJar2 && Position1) TempHoneyJar2->transform.SetPosition(Position1->transform.Position());
    TempHoneyJar1 = HoneyJar1;
    TempHoneyJar2 = HoneyJar2;
    SetShown(AlreadyFillJar1, false);
}

} // namespace buzz
