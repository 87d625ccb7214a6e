/*
 * Looks up the main camera each frame, turns a held drag into a new position for this object, then
 * lets the wheel change the camera's orthographic size.
 */
#include "camera/PanZoom.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

void PanZoom::OnFrame() {
    Camera* camera = Camera::Main(GetWorld());
    if (!camera) return;
    const Input& input = GetWorld().GetInput();
    const glm::vec3 pointer(input.pointerPosition, 0.0f);
    if (input.MouseDown(0)) touchStart_ = camera->ScreenToWorldPoint(pointer);
    if (input.MouseHeld(0)) {
        Transform& at = GetTransform();
        // With the object at x 5, the grabbed point at 2 and the pointer now over 3, x becomes 4.
        glm::vec3 position = at.Position() + touchStart_ - camera->ScreenToWorldPoint(pointer);
        position.x = std::clamp(position.x, minX, std::max(minX, maxX));
        // Reversed limits collapse to the minimum, because std::clamp needs ordered bounds.
        position.y = std::clamp(position.y, minY, std::max(minY, maxY));
        position.z = -30.0f;
        at.SetPosition(position);
    }
    zoom(input.wheelDelta);
}

void PanZoom::zoom(float increment) {
    if (Camera* camera = Camera::Main(GetWorld()))
        camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

} // namespace buzz
