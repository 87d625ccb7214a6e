// Makes a world object tappable: a box around the object, projected through the main
// camera, is its rectangle on the screen. WorldTaps announces onTap when a finger (or
// the mouse) goes down and comes up on that rectangle without first landing on an
// interface control. Off (enabled = false) or on an inactive object, it takes no taps.
//
//     TapTarget& tap = bee.Add<TapTarget>();
//     tap.halfSize = {0.6f, 0.6f, 0.6f};
//     tap.minScreenSize = glm::vec2(MinTouch);
//     tap.onTap.Add([] { /* open the offer */ });
#pragma once
#include "platform/Component.h"
#include "platform/Listeners.h"
#include "platform/ScreenRect.h"

#include <glm/glm.hpp>
#include <optional>

namespace buzz {

class Camera;

class TapTarget : public Component {
  public:
    TapTarget() : Component(false) {}

    /// Half the box's size along the object's own axes, in its own units (its scale
    /// applies). Default 0.5: a unit cube.
    glm::vec3 halfSize{0.5f};
    /// The box's centre in the object's own units. Default its origin.
    glm::vec3 centre{0.0f};
    /// The smallest rectangle on screen, pixels, grown about its centre, so a small or
    /// far object stays easy to hit. Default none.
    glm::vec2 minScreenSize{0.0f};
    /// Runs at each tap.
    Listeners onTap;

    /// Where the box lies on screen through `camera`; nothing when any of it is behind the camera.
    std::optional<ScreenRect> ScreenRectThrough(const Camera& camera) const;
    /// The same through the world's main camera; nothing without one.
    std::optional<ScreenRect> ScreenRectangle() const;
    /// Distance of the box's centre in front of the main camera (for the nearest of two).
    float Depth() const;
    /// On and on an active object: a tap can reach it.
    bool TakesTaps() const { return enabled && IsLive(); }

  protected:
    void OnCreate() override;
};

} // namespace buzz
