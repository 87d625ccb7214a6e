// A physics body: kinematic (moved only by its transform) or simulated (falls under the
// physics system's gravity and moves by its velocity). There is no collision response.
#pragma once
#include "platform/Component.h"

#include <glm/glm.hpp>

namespace buzz {

class Body : public Component {
  public:
    /// Moved only by code; its velocity is held at zero (as it is while the object is
    /// hidden) so a later switch to simulated starts from rest. Default false.
    bool isKinematic = false;
    /// Default true.
    bool useGravity = true;
    /// World units per second.
    glm::vec3 velocity{0.0f};

  protected:
    void OnCreate() override;
};

} // namespace buzz
