// Taps on world objects (TapTarget). The interface goes first: UiEvents marks each press
// that lands on it, and such a press never reaches the world. A press that lands on a
// target and comes up on the same one, having moved at most MaxTapMove pixels, is a tap;
// where targets overlap on screen the nearest to the camera takes it.
#pragma once
#include "platform/Ref.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <glm/glm.hpp>
#include <map>

namespace buzz {

class SceneObject;
class TapTarget;

class WorldTaps : public WorldSystem {
  public:
    /// Makes the interface's events first, so that each frame they settle which presses
    /// the interface took before this system looks.
    explicit WorldTaps(World& world);
    Phase FramePhase() const override { return Phase::Input; }
    void Step(double deltaSeconds) override;

    /// The nearest target that takes taps under a screen point (pixels), or null. Controls
    /// on top are not considered here.
    TapTarget* TargetAt(const glm::vec2& screenPoint) const;

    /// A press of pointer `pointerId` that no control took; returns the target under it, or null.
    TapTarget* Press(int pointerId, const glm::vec2& screenPoint);
    /// Its release; true when it tapped the target it went down on.
    bool Release(int pointerId, const glm::vec2& screenPoint, bool tap = true);

    /// A press and release at the centre of `target`'s rectangle, the interface first: a
    /// control on top takes it. Returns the object that took the tap (the target's, a
    /// control's, or null); `outcome`, when given, what it did to a button.
    static SceneObject* Tap(World& world, TapTarget& target, TapOutcome* outcome = nullptr);

    /// The farthest in pixels a press may move and still tap.
    static constexpr float MaxTapMove = 40.0f;

  private:
    struct Pointer {
        Ref<TapTarget> target;
        glm::vec2 start{0.0f};
    };

    World& world_;
    std::map<int, Pointer> pointers_;
};

} // namespace buzz
