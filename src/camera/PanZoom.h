// The smallest camera controller, for an orthographic view: the mouse drags the view so
// the world point under the pointer stays under it, inside limits of the camera's
// position, and the wheel zooms between two sizes. The game scene uses CameraHandler.
#pragma once
#include "platform/Behaviour.h"

#include <glm/glm.hpp>

namespace buzz {

class PanZoom : public Behaviour {
  public:
    /// Smallest and largest orthographic size. Defaults 1 and 8.
    float zoomOutMin = 1.0f;
    float zoomOutMax = 8.0f;
    /// Limits of the camera object's position, set by the scene.
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;

    /// Shrinks the main camera's size by `increment` (a wheel step zooms in by one).
    void zoom(float increment);

  protected:
    void OnFrame() override;

  private:
    /// The world point under the pointer when the button went down.
    glm::vec3 touchStart_{0.0f};
};

} // namespace buzz
