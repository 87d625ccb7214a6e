/*
 * Runs an endless sequence that moves the object up on even legs and back to its starting height
 * on odd ones.
 */
#include "scenes/DemoBouncer.h"

#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace buzz {

void DemoBouncer::OnStart() {
    StartSequence(BounceTimeDelay(), "Bounce");
}

Sequence DemoBouncer::BounceTimeDelay() {
    // Taken once, so repeated legs cannot drift away from the start.
    const glm::vec3 base = GetTransform().LocalPosition();
    for (;;) {
        const bool up = legs % 2 == 0;
        Tween::MoveLocal(Object(), base + glm::vec3(0.0f, up ? height : 0.0f, 0.0f), legSeconds);
        co_await Wait(legSeconds);
        Tween::PunchScale(Object(), glm::vec3(0.2f), 0.2f);
        ++legs;
    }
}

} // namespace buzz
