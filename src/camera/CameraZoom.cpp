/*
 * Turns mouse or touch input into press, swipe, pinch and tap events, and can move the camera with
 * them. OnFrame picks one input path; both feed OnSwipe and OnPinch, which announce first and then
 * change the camera if control is enabled. Single-pointer presses and drags work only while
 * ZoomedIn holds, whereas zooming works at any size. isTouching_ and the touch0 fields carry a
 * press from BeginPress through to EndPress, where a short, still press becomes a tap.
 * CameraInBounds separately limits an orthographic view to the set bounds.
 */
#include "camera/CameraZoom.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <algorithm>

namespace buzz {

Camera& CameraZoom::Cam() {
    // Looked up on first use and kept; a camera already set is not replaced by the main one.
    if (!cam) cam = Camera::Main(GetWorld());
    BUZZ_ASSERT(cam, "a camera zoom needs a camera in its scene");
    return *cam;
}

bool CameraZoom::ZoomedIn() {
    return Cam().orthographicSize < ZoomedInBelow;
}

void CameraZoom::OnStart() {
    canUseMouse_ = !GetWorld().GetInput().IsPhone();
}

void CameraZoom::OnFrame() {
    if (useMouse && canUseMouse_)
        UpdateWithMouse();
    else
        UpdateWithTouch();
}

void CameraZoom::BeginPress(glm::vec2 position) {
    touch0StartPosition_ = touch0LastPosition_ = position;
    touch0StartTime_ = GetWorld().Time();
    isTouching_ = true;
    onStartTouch.Announce(position);
}

// Compares only the end point with the start, so a pointer that wanders off and returns in time
// still counts as a tap.
bool CameraZoom::IsTap(glm::vec2 position) const {
    return GetWorld().Time() - touch0StartTime_ <= maxDurationForTap &&
           glm::distance(position, touch0StartPosition_) <= maxDistanceForTap;
}

void CameraZoom::EndPress(glm::vec2 position, bool mayTap) {
    // The tap is announced before the end of the touch, and isTouching_ must still be set here,
    // since without a recorded press the start time and position would be stale.
    if (mayTap && isTouching_ && IsTap(position)) OnClick(position);
    onEndTouch.Announce(position);
    isTouching_ = false;
    cameraControlEnabled_ = true;
}

void CameraZoom::UpdateWithMouse() {
    const Input& input = GetWorld().GetInput();
    const glm::vec2 pointer = input.pointerPosition;
    if (input.MouseDown(0) && ZoomedIn() && (ignoreUI || !IsPointerOverUIObject())) BeginPress(pointer);
    if (input.MouseHeld(0) && isTouching_ && ZoomedIn()) {
        const glm::vec2 movement = pointer - touch0LastPosition_;
        touch0LastPosition_ = pointer;
        if (glm::dot(movement, movement) >= 1e-10f) OnSwipe(movement);
    }
    if (input.MouseUp(0) && isTouching_ && ZoomedIn()) EndPress(pointer, true);
    // Only the wheel's direction counts, not its amount: with mouseScrollSpeed 2, a step up is a
    // pinch from 1 to 2 and a step down one from 1 to 0.5.
    if (input.wheelDelta != 0.0f)
        OnPinch(pointer, 1.0f, input.wheelDelta > 0.0f ? mouseScrollSpeed : 1.0f / mouseScrollSpeed);
}

void CameraZoom::UpdateWithTouch() {
    const std::vector<Touch>& touches = GetWorld().GetInput().touches;
    if (touches.size() == 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) return;
        // Marks the pinch as an open touch, so the code at the bottom announces its end once the
        // fingers are gone.
        isTouching_ = true;
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = glm::distance(a.position, b.position);
        if (before != now) OnPinch((a.position + b.position) * 0.5f, before, now);
        return;
    }
    if (touches.size() == 1 && ZoomedIn()) {
        const Touch& touch = touches.front();
        switch (touch.phase) {
        case TouchPhase::Began:
            if (ignoreUI || !IsPointerOverUIObject()) BeginPress(touch.position);
            break;
        case TouchPhase::Moved:
            touch0LastPosition_ = touch.position;
            // Needs an open touch, so a finger that was refused over the interface in Began does
            // not swipe.
            if (touch.deltaPosition != glm::vec2(0.0f) && isTouching_) OnSwipe(touch.deltaPosition);
            break;
        case TouchPhase::Ended:
            EndPress(touch.position, true);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
        }
        return;
    }
    // Reached with no touches, more than two, or a single one while not zoomed in. An open touch
    // is closed at its last known position, with no chance of a tap.
    if (isTouching_) {
        onEndTouch.Announce(touch0LastPosition_);
        isTouching_ = false;
    }
    cameraControlEnabled_ = true;
}

void CameraZoom::OnSwipe(glm::vec2 deltaPosition) {
    onSwipe.Announce(deltaPosition);
    if (!controlCamera || !cameraControlEnabled_) return;
    Camera& camera = Cam();
    Transform& at = camera.GetTransform();
    // Subtracting the world point of the screen origin leaves only the displacement, and moving
    // the camera the opposite way makes the scene follow the finger.
    at.SetPosition(at.Position() - (camera.ScreenToWorldPoint(glm::vec3(deltaPosition, 0.0f)) -
                                    camera.ScreenToWorldPoint(glm::vec3(0.0f))));
}

void CameraZoom::OnPinch(glm::vec2 center, float oldDistance, float newDistance) {
    onPinch.Announce(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled_) return;
    Camera& camera = Cam();
    if (!camera.orthographic) {
        // Fingers moving apart narrow the view: from 100 to 200 pixels, 60 degrees become 30. The
        // limits keep the angle strictly between 0 and 180.
        camera.fieldOfView = std::clamp(camera.fieldOfView * oldDistance / newDistance, 0.1f, 179.9f);
        return;
    }
    // The world point under the centre stays under it.
    const glm::vec3 before = camera.ScreenToWorldPoint(glm::vec3(center, 0.0f));
    // The size must change between the two conversions, as their difference is the drift to undo.
    // From 100 to 200 pixels, size 8 becomes 4.
    camera.orthographicSize = std::max(0.1f, camera.orthographicSize * oldDistance / newDistance);
    const glm::vec3 after = camera.ScreenToWorldPoint(glm::vec3(center, 0.0f));
    Transform& at = camera.GetTransform();
    at.SetPosition(at.Position() - (after - before));
}

void CameraZoom::OnClick(glm::vec2 position) {
    if (onTap.Empty()) return;
    if (!ignoreUI && IsPointerOverUIObject()) return;
    onTap.Announce(position);
}

bool CameraZoom::IsPointerOverUIObject() const {
    const Input& input = GetWorld().GetInput();
    // The latest touch takes precedence; the mouse pointer is used when there are no touches.
    const glm::vec2 at = input.touches.empty() ? input.pointerPosition : input.touches.back().position;
    return GetWorld().System<UiEvents>().IsPointerOverControl(at);
}

void CameraZoom::CameraInBounds() {
    // Uses cam directly, so nothing happens until a camera has been set or found by Cam.
    if (!controlCamera || !useBounds || !cam || !cam->orthographic) return;
    const glm::ivec2 screen = glm::max(GetWorld().GetInput().screenSize, glm::ivec2(1));
    float& size = cam->orthographicSize;
    // orthographicSize is half the view's height, so the first limit fits the height and the
    // second the width. Bounds 20 wide on a 1000 by 500 screen allow 20 * 500 / 2000 = 5, less the
    // small margin.
    size = std::min(size, (boundMaxY - boundMinY) * 0.5f - 0.001f);
    size = std::min(
        size,
        (boundMaxX - boundMinX) * static_cast<float>(screen.y) / static_cast<float>(2 * screen.x) - 0.001f);
    // Half the view in world units, measured after the size is limited because the conversion
    // depends on it.
    const glm::vec3 half = cam->ScreenToWorldPoint(glm::vec3(glm::vec2(screen) * 0.5f, 0.0f)) -
                           cam->ScreenToWorldPoint(glm::vec3(0.0f));
    Transform& at = cam->GetTransform();
    glm::vec3 position = at.Position();
    // With bounds from 0 to 20 and a half width of 5, x stays within 5 to 15. The inner max keeps
    // the upper limit from falling below the lower one, which std::clamp does not permit.
    position.x = std::clamp(position.x, boundMinX + half.x, std::max(boundMinX + half.x, boundMaxX - half.x));
    position.y = std::clamp(position.y, boundMinY + half.y, std::max(boundMinY + half.y, boundMaxY - half.y));
    at.SetPosition(position);
}

} // namespace buzz
