// Marks an object with a 5-unit cube in authoring views; it does nothing in play.
#pragma once
#include "platform/Behaviour.h"

#include <glm/glm.hpp>

namespace buzz {

class GizmoDrawScript : public Behaviour {
  public:
    /// Colour of the marker cube.
    glm::vec4 gizmoColor{1.0f};
    /// Edge length of the marker cube, in scene units.
    static constexpr float CubeSize = 5.0f;
};

} // namespace buzz
