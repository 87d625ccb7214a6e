// Advances the path followers that have been started, each frame after timed sequences,
// and forgets those of removed objects.
#pragma once
#include "platform/World.h"

#include <vector>

namespace buzz {

class PathFollower;

class PathFollowerSystem : public WorldSystem {
  public:
    explicit PathFollowerSystem(World& world) { (void)world; }
    Phase FramePhase() const override { return Phase::Advance; }
    void Step(double deltaSeconds) override;
    void Forget(SceneObject& object) override;
    void Add(PathFollower& follower);

  private:
    std::vector<PathFollower*> followers_;
};

} // namespace buzz
