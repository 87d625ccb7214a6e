// A physics volume, a sphere or a box on its object (scaled and turned with it). Trigger
// volumes report entering volumes through OnVolumeEnter; rays hit every enabled volume.
#pragma once
#include "platform/Component.h"

#include <glm/glm.hpp>

namespace buzz {

class Volume : public Component {
  public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Box;
    /// Centre in the object's own space. Default the origin.
    glm::vec3 center{0.0f};
    /// Box edge lengths in the object's own space. Default 1 x 1 x 1.
    glm::vec3 size{1.0f};
    /// Sphere radius in the object's own space, scaled by the largest axis. Default 0.5.
    float radius = 0.5f;
    /// Default false.
    bool isTrigger = false;

    /// World-space shape for the overlap and ray tests.
    struct Placed {
        Shape shape;
        glm::vec3 center;
        glm::mat3 axes;        ///< unit columns: the box's right, up, forward
        glm::vec3 halfExtents; ///< box
        float radius;          ///< sphere
    };
    Placed Place() const;

  protected:
    void OnCreate() override;
};

} // namespace buzz
