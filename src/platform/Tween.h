// A handle to a running tween: scale, punch-scale or move of a scene object over time.
// Start one with the static makers; a 0-second tween applies at once. A newer tween of
// the same property (scale or position) of the same object replaces the older one.
#pragma once
#include "platform/Ease.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

namespace buzz {

class SceneObject;
class TweenSystem;

class Tween {
  public:
    static Tween Scale(SceneObject& object, const glm::vec3& to, float seconds);
    /// Swings the scale around its current value by up to `punch` and returns to it.
    /// `vibrato`: half-swings over the duration; `elasticity` 0..1: how far the swings
    /// go to the other side of the start value.
    static Tween PunchScale(SceneObject& object, const glm::vec3& punch, float seconds, int vibrato = 10,
                            float elasticity = 1.0f);
    /// Moves to a world position.
    static Tween Move(SceneObject& object, const glm::vec3& to, float seconds);
    /// Moves to a world height, leaving x and z to whatever else moves the object.
    static Tween MoveY(SceneObject& object, float toY, float seconds);
    /// Moves to a position in the parent's space.
    static Tween MoveLocal(SceneObject& object, const glm::vec3& to, float seconds);
    /// Stops every tween of the object where it is; their completion calls do not run.
    static void Kill(SceneObject& object);

    /// Runs when the tween reaches its end (at once for a 0-second tween, which has already
    /// ended), never when killed or replaced.
    Tween& OnComplete(std::function<void()> call);
    /// Out-quad by default.
    Tween& SetEase(Ease ease);
    /// Seconds before the tween begins; it reads its start value when it begins.
    Tween& SetDelay(float seconds);
    bool IsActive() const;
    void Kill();

  private:
    Tween(TweenSystem& system, uint64_t id) : system_(&system), id_(id) {}
    TweenSystem* system_;
    uint64_t id_; ///< 0 when the tween finished as it was made
};

} // namespace buzz
