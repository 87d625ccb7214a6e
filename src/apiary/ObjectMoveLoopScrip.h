// The conveyor of the jar line: the current jar moves to the filling place, the other to
// the exit; a full jar starts a change in which the emptied jar re-enters the line.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace buzz {

class Animator;

class ObjectMoveLoopScrip : public Behaviour {
  public:
    /// Shown while the jars change.
    Ref<SceneObject> BlockHoney;
    /// The belt's animation, bools "Move" and "Stay".
    Ref<Animator> BeltAnimator;
    Ref<SceneObject> HoneyJar1;
    Ref<SceneObject> HoneyJar2;
    /// Where an empty jar enters, the filling place, where a full jar is carried to.
    Ref<SceneObject> Position1;
    Ref<SceneObject> position2;
    Ref<SceneObject> Position3;
    /// The current jar (at the filling place or on its way there) and the other one.
    Ref<SceneObject> TempHoneyJar1;
    Ref<SceneObject> TempHoneyJar2;
    /// Full look of jar 1 and jar 2.
    Ref<SceneObject> AlreadyFillJar1;
    Ref<SceneObject> AlreadyFillJar2;
    /// Jar movement per frame (scene units) from the first change on; set by the scene.
    float fracJourney = 0.0f;
    /// Current jar movement per frame, in scene units (not scaled by frame time).
    float Speed = 0.0f;
    /// True while the current jar travels. Default true.
    bool check = true;

    /// Starts a jar change (the current jar is full).
    void ResetTargetFunction();
    Sequence TimeDelay1();
    Sequence TimeDelay2();

  protected:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace buzz
