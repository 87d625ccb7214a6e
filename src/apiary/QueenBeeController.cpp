/*
 * Moves a queen through a three-phase cycle, one phase per frame call: Waiting draws a random
 * target and hands it to MoveToPoint, Drifting advances the eased move through Step, and Pausing
 * holds her until a scene time that Step set on arrival.
 */
#include "apiary/QueenBeeController.h"

#include "platform/Application.h"
#include "platform/RandomStreams.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

void QueenBeeController::OnFrame() {
    switch (phase_) {
    case Phase::Waiting:
        if (!hasArrived) {
            hasArrived = true;
            Random& random = Application::Current()->Stream(RandomStream::Queens);
            // Drawn in this order: x, then z, then y.
            const float x = random.Range(SRandX, ERandX);
            const float z = random.Range(SRandZ, ERandZ);
            const float y = random.Range(SRandY, ERandY);
            MoveToPoint({x, y, z});
        }
        break;
    case Phase::Drifting:
        Step();
        break;
    case Phase::Pausing:
        if (GetWorld().Time() >= pauseEnds_) {
            // The next frame begins the next drift.
            hasArrived = false;
            phase_ = Phase::Waiting;
        }
        break;
    }
}

void QueenBeeController::MoveToPoint(const glm::vec3& targetPos) {
    from_ = GetTransform().Position();
    to_ = targetPos;
    timer_ = 0.0f;
    phase_ = Phase::Drifting;
    ++drifts_;
    Step();
}

void QueenBeeController::Step() {
    timer_ += GetWorld().FrameTime();
    // A duration of zero or less counts as finished, which avoids the division and puts her on the
    // target at once.
    const float t = movementDuration > 0.0f ? timer_ / movementDuration : 1.0f;
    // A quarter of the time covers only about a tenth of the way, and half the time exactly half.
    const float eased = std::clamp(t * t * t * (t * (6.0f * t - 15.0f) + 10.0f), 0.0f, 1.0f);
    GetTransform().SetPosition(t >= 1.0f ? to_ : from_ + (to_ - from_) * eased);
    if (t < 1.0f) return;
    phase_ = Phase::Pausing;
    pauseEnds_ = GetWorld().Time() + waitBeforeMoving;
}

} // namespace buzz
