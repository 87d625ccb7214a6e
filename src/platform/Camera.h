// The view into the world: perspective or orthographic, looking along its object's
// Forward. ViewMatrix and ProjectionMatrix are what the renderer draws with (OpenGL
// clip space); every screen conversion here goes through them. Screen origin bottom-left.
#pragma once
#include "platform/Component.h"
#include "platform/Ray.h"

#include <glm/glm.hpp>

namespace buzz {

class Camera : public Component {
  public:
    /// Default false (perspective).
    bool orthographic = false;
    /// Vertical field of view in degrees (perspective). Default 60.
    float fieldOfView = 60.0f;
    /// Half the view's height in world units (orthographic). Default 5.
    float orthographicSize = 5.0f;
    /// Narrowest screen (width over height) that shows the whole width of the view; on a
    /// narrower screen the view grows taller instead of losing its sides. 0 (default): none.
    float minAspect = 0.0f;
    /// World units in front of the camera. Defaults 0.3 and 1000.
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    /// Width over height of the screen in Input.
    float Aspect() const;
    /// World to view space; the view space looks down its -Z (right-handed), as OpenGL expects.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    /// x, y in screen pixels; z the distance in front of the camera along its Forward.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point under screen (x, y) at distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Screen pixels as fractions of the screen (0..1 across it); z is kept.
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    /// From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    /// The first active camera tagged "MainCamera", else the first active camera; null if none.
    static Camera* Main(World& world);

  private:
    glm::vec2 ScreenSize() const;
};

} // namespace buzz
