/*
 * Keeps way points as object references with a fallback position, so a path can follow moving
 * objects and outlast them.
 */
#include "platform/WayPath.h"

#include "platform/SceneObject.h"

#include <algorithm>

namespace buzz {

WayPath::WayPath(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects)
        points_.push_back({object, object ? object->transform.Position() : glm::vec3(0.0f)});
}

WayPath::WayPath(std::vector<glm::vec3> positions) {
    for (const glm::vec3& position : positions)
        points_.push_back({nullptr, position});
}

glm::vec3 WayPath::Position(int index) const {
    if (points_.empty()) return glm::vec3(0.0f);
    const Point& point = points_[static_cast<size_t>(std::clamp(index, 0, Count() - 1))];
    // Read at each call; once the reference is empty, the position saved at construction is used.
    if (SceneObject* object = point.object.Get()) return object->transform.Position();
    return point.position;
}

} // namespace buzz
