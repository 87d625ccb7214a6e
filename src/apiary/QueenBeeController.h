// A queen bee hovering over the hives: she drifts to a random point of her box, pauses,
// and drifts on for as long as the scene lasts. The drift eases in and out (a quintic
// smoother-step), so she starts and stops without a jolt and lands exactly on the point.
// The hired bees' eggs fall from where she is. Runs frame by frame, allocating nothing.
#pragma once
#include "platform/Behaviour.h"

#include <glm/glm.hpp>

namespace buzz {

class QueenBeeController : public Behaviour {
  public:
    /// Bounds of a target's x, y and z, world units; the scene sets each queen's box.
    float SRandX = 10.0f, ERandX = 15.0f;
    float SRandY = 10.0f, ERandY = 15.0f;
    float SRandZ = 20.0f, ERandZ = 30.0f;
    /// Seconds one drift takes; default 2.
    float movementDuration = 2.0f;
    /// Seconds of the pause after a drift; default 1.5.
    float waitBeforeMoving = 1.5f;
    /// True from the start of a drift until the end of the pause after it; false at start.
    bool hasArrived = false;

    /// Starts one drift to `targetPos` (a world point) and the pause after it; the first
    /// step is taken at once.
    void MoveToPoint(const glm::vec3& targetPos);
    /// Drifts begun since the scene started.
    int Drifts() const { return drifts_; }

  protected:
    void OnFrame() override;

  private:
    enum class Phase { Waiting, Drifting, Pausing };
    void Step();

    Phase phase_ = Phase::Waiting;
    glm::vec3 from_{0.0f}, to_{0.0f};
    float timer_ = 0.0f;
    double pauseEnds_ = 0.0;
    int drifts_ = 0;
};

} // namespace buzz
