/*
 * Copies the camera's matrices and pose when it is made, so one projector stands for one fixed
 * view and later camera moves do not reach it. Project does the mapping, and the scale and depth
 * queries build on it.
 */
#include "render/WorldProjector.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace buzz {

WorldProjector::WorldProjector(const Camera* camera, glm::vec2 screenSize) : screen_(screenSize) {
    if (!camera) return;
    hasCamera_ = true;
    view_ = camera->ViewMatrix();
    viewProjection_ = camera->ProjectionMatrix() * view_;
    const Transform& t = camera->GetTransform();
    eye_ = t.Position();
    eyeForward_ = t.Forward();
    eyeUp_ = t.Up();
    orthographic_ = camera->orthographic;
    nearDepth_ = camera->nearClip;
}

ScreenPoint WorldProjector::Project(const glm::vec3& world) const {
    if (!hasCamera_) return {glm::vec2(world), 1.0f};
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    // View space looks down negative z, so the negated z counts forward from the eye.
    const float depth = -(view_ * glm::vec4(world, 1.0f)).z;
    // Avoids dividing by zero or by a negative w; the position is then a mere placeholder and the
    // depth has to be consulted.
    if (clip.w <= 1e-6f) return {glm::vec2(0.0f), depth};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // From -1..1 to pixels: 0.5 on a screen 800 wide gives (0.25 + 0.5) * 800 = 600.
    return {(ndc * 0.5f + 0.5f) * screen_, depth};
}

float WorldProjector::PixelsPerUnit(const glm::vec3& world) const {
    return glm::length(Project(world + eyeUp_).position - Project(world).position);
}

bool WorldProjector::Faces(const glm::vec3& point, const glm::vec3& normal) const {
    if (!hasCamera_) return normal.z <= 0.0f;
    const glm::vec3 toEye = orthographic_ ? -eyeForward_ : eye_ - point;
    return glm::dot(normal, toEye) > 0.0f;
}

} // namespace buzz
