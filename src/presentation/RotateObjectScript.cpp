/*
 * Turns the frame's angles into a small quaternion and adds it to the local rotation.
 */
#include "presentation/RotateObjectScript.h"

#include "platform/ReducedMotion.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

#include <glm/gtc/quaternion.hpp>

namespace buzz {

void RotateObjectScript::OnFrame() {
    if (ReducedMotion::IsOn()) return;
    const glm::vec3 turn = glm::radians(glm::vec3(x, y, z) * GetWorld().FrameTime());
    Transform& transform = Object().transform;
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding
    // errors from building up.
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * glm::quat(turn)));
}

} // namespace buzz
