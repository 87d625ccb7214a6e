/*
 * Registers each volume with the physics system on creation and works out its world-space shape
 * afresh whenever Place is called.
 */
#include "platform/Volume.h"

#include "platform/PhysicsSystem.h"
#include "platform/SceneObject.h"

#include <algorithm>

namespace buzz {

Volume::Placed Volume::Place() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    Placed placed;
    placed.shape = shape;
    placed.center = t.TransformPoint(center);
    placed.axes = glm::mat3_cast(t.Rotation());
    // Sizes may be negative: -2 at scale 3 gives a half extent of 3.
    placed.halfExtents = glm::abs(size) * scale * 0.5f;
    placed.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return placed;
}

void Volume::OnCreate() {
    GetWorld().System<PhysicsSystem>().Add(*this);
}

} // namespace buzz
