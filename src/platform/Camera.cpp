/*
 * Converts between world space and screen pixels, with depth measured along the camera's view
 * direction. WorldToScreenPoint applies the view and projection matrices, ScreenToWorldPoint their
 * inverses, and ScreenPointToRay builds on the latter. The matrices are computed anew from the
 * transform, the lens fields and the screen size on each call, so a change to these counts at
 * once.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace buzz {

namespace {
// Keeps the matrices finite whatever a scene or a zoom step writes into the fields.
constexpr float kMinNear = 1e-4f;
constexpr float kMinDepthRange = 1e-3f;
} // namespace

glm::vec2 Camera::ScreenSize() const {
    const glm::ivec2 size = GetWorld().GetInput().screenSize;
    // A size of 0 counts as 1, since Aspect and the pixel conversions divide by it.
    return glm::vec2(std::max(size.x, 1), std::max(size.y, 1));
}

float Camera::Aspect() const {
    const glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 worldToLocal =
        glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(glm::mat4(1.0f), -t.Position());
    // Our objects look along +Z; OpenGL's eye looks along -Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToLocal;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float nearZ = std::max(nearClip, kMinNear);
    // Measured from the near plane already raised, so far stays beyond it: clips of 5 and 2 give 5
    // and 5.001.
    const float farZ = std::max(farClip, nearZ + kMinDepthRange);
    const float aspect = Aspect();
    // How much taller the view must be so that a narrow screen keeps the width of minAspect.
    const float widen = minAspect > 0.0f && aspect < minAspect ? minAspect / aspect : 1.0f;
    if (orthographic) {
        // With size 5, minAspect 0.5 and aspect 0.25, widen is 2, h is 10 and w is 2.5, the half
        // width that size 5 has at aspect 0.5.
        const float h = std::max(std::abs(orthographicSize), kMinNear) * widen;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearZ, farZ);
    }
    // The visible width grows with the tangent, not the angle, so the tangent is scaled: 90
    // degrees widened by 2 becomes about 127.
    const float halfTan = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f) * widen;
    const float fov = std::min(2.0f * std::atan(halfTan), glm::radians(179.0f));
    return glm::perspective(fov, aspect, nearZ, farZ);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 screen = (ndc * 0.5f + 0.5f) * ScreenSize();
    // View space looks along -Z, so the sign is turned to make depth positive ahead of the camera.
    return {screen, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = glm::vec2(screen) / ScreenSize() * 2.0f - 1.0f;
    glm::vec4 onNear = glm::inverse(ProjectionMatrix()) * glm::vec4(ndc, -1.0f, 1.0f);
    onNear /= onNear.w;
    const float depth = screen.z;
    // In perspective the near-plane point slides along its line from the eye: with near at 0.5, a
    // depth of 2 scales it by 4. Orthographic lines are parallel, so x and y stay.
    const glm::vec3 view =
        orthographic ? glm::vec3(onNear.x, onNear.y, -depth) : glm::vec3(onNear) * (depth / -onNear.z);
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return {glm::vec2(screen) / ScreenSize(), screen.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const float nearZ = std::max(nearClip, kMinNear);
    const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screen, nearZ));
    // Perspective rays fan out from the eye through the near plane; orthographic ones all share
    // the camera's forward direction.
    const glm::vec3 direction =
        orthographic ? GetTransform().Forward() : glm::normalize(origin - GetTransform().Position());
    return {origin, direction};
}

Camera* Camera::Main(World& world) {
    // Every frame's draw asks, so the walk goes over the cameras alone, allocating nothing.
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    world.ForEachComponent<Camera>([&](Camera& camera) {
        if (!camera.enabled || camera.Object().IsRemoved()) return;
        if (!tagged && camera.Object().tag == "MainCamera") tagged = &camera;
        if (!any) any = &camera;
    });
    // The first enabled camera tagged "MainCamera" wins, else the first enabled one; null when
    // there is none.
    return tagged ? tagged : any;
}

} // namespace buzz
