/*
 * Projects the eight corners of the object's box and takes the screen rectangle around them,
 * widened to a minimum size. The main camera is looked up at each call, so no result is kept.
 */
#include "platform/TapTarget.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/WorldTaps.h"

#include <limits>

namespace buzz {

void TapTarget::OnCreate() {
    GetWorld().System<WorldTaps>();
}

std::optional<ScreenRect> TapTarget::ScreenRectThrough(const Camera& camera) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    // Starts inside out, so the first corner sets both ends.
    ScreenRect rect{glm::vec2(std::numeric_limits<float>::max()),
                    glm::vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the sign on x, y and z: corner 5 is +x, -y, +z.
        const glm::vec3 local =
            centre + glm::vec3(corner & 1 ? halfSize.x : -halfSize.x, corner & 2 ? halfSize.y : -halfSize.y,
                               corner & 4 ? halfSize.z : -halfSize.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        // Negated so that a NaN depth is refused too.
        if (!(screen.z > 0.0f)) return std::nullopt;
        rect.min = glm::min(rect.min, glm::vec2(screen));
        rect.max = glm::max(rect.max, glm::vec2(screen));
    }
    // Half the shortfall goes on each side: 30 pixels with a minimum of 50 grows by 10 at both
    // ends.
    const glm::vec2 grow = glm::max(minScreenSize - rect.Size(), glm::vec2(0.0f)) * 0.5f;
    rect.min -= grow;
    rect.max += grow;
    return rect;
}

std::optional<ScreenRect> TapTarget::ScreenRectangle() const {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return std::nullopt;
    return ScreenRectThrough(*camera);
}

float TapTarget::Depth() const {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return 0.0f;
    const glm::vec3 world(GetTransform().LocalToWorld() * glm::vec4(centre, 1.0f));
    return camera->WorldToScreenPoint(world).z;
}

} // namespace buzz
