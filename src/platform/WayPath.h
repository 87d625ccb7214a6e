// An ordered list of way points for a PathFollower. A way point is a scene object (read
// where it is now) or a fixed world position; a removed object's point stays where it was.
#pragma once
#include "platform/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace buzz {

class SceneObject;

class WayPath {
  public:
    WayPath() = default;
    explicit WayPath(const std::vector<Ref<SceneObject>>& objects);
    explicit WayPath(std::vector<glm::vec3> positions);

    int Count() const { return static_cast<int>(points_.size()); }
    /// World position of way point `index` (clamped into the path; the origin for an empty path).
    glm::vec3 Position(int index) const;

  private:
    struct Point {
        Ref<SceneObject> object;
        glm::vec3 position{0.0f}; ///< fixed point, or the object's place when the path was made
    };
    std::vector<Point> points_;
};

} // namespace buzz
