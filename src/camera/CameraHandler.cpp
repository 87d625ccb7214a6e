/*
 * Turns wheel and touch input into a zoom and a pan relative to the home view, then places the
 * camera from them. Each frame waits until HomeFraming has framed the scene, reads the wheel, then
 * the touches, and finally calls Apply. zoom_ and pan_ are the lasting state, with pan_ in
 * home-view pixels; OnPinch and PanCamera change them and finish with ClampPan. The celebration
 * swells the zoom inside Apply without touching zoom_, so the player's own view returns
 * afterwards.
 */
#include "camera/CameraHandler.h"

#include "camera/HomeFraming.h"
#include "platform/Camera.h"
#include "platform/ReducedMotion.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/UiEvents.h"
#include "platform/World.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace buzz {

CameraHandler* CameraHandler::Instance = nullptr;

namespace {
const StaticReset resetInstance{[] { CameraHandler::Instance = nullptr; }};

glm::vec2 ScreenOf(World& world) {
    // At least one pixel each way, because Apply divides by the height.
    return glm::max(glm::vec2(world.GetInput().screenSize), glm::vec2(1.0f));
}
} // namespace

void CameraHandler::OnCreate() {
    Instance = this;
}

void CameraHandler::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void CameraHandler::OnStart() {
    camera_ = Object().Get<Camera>();
    home_ = Object().Get<HomeFraming>();
    BUZZ_ASSERT(camera_ && home_, "the camera handler sits on a camera with its home framing");
}

void CameraHandler::OnFrame() {
    if (!camera_ || !home_ || !home_->Framed()) return;
    HandleWheel();
    HandleTouch();
    Apply();
}

void CameraHandler::HandleWheel() {
    Input& input = GetWorld().GetInput();
    if (input.wheelDelta == 0.0f || GetWorld().System<UiEvents>().IsPointerOverControl(input.pointerPosition))
        return;
    // One step up zooms in by the scroll speed; a trackpad's fraction of a step by as much less.
    OnPinch(1.0f, std::pow(mouseScrollSpeed, input.wheelDelta), input.pointerPosition);
}

void CameraHandler::HandleTouch() {
    const std::vector<Touch>& touches = GetWorld().GetInput().touches;
    if (touches.size() == 2) {
        // Forgets the dragging finger, so the one left after a pinch cannot pan from an outdated
        // position; a new press has to begin first.
        panFingerId_ = -1;
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) return;
        if (a.startedOnInterface || b.startedOnInterface) return;
        // The previous distance is rebuilt from this frame's movement, so no pinch state is
        // carried between frames.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = glm::distance(a.position, b.position);
        if (before != now) OnPinch(before, now, (a.position + b.position) * 0.5f);
        return;
    }
    if (touches.size() != 1) {
        panFingerId_ = -1;
        return;
    }
    const Touch& touch = touches.front();
    if (touch.startedOnInterface) return;
    // beganThisFrame also catches a press whose phase has already moved on within its first frame.
    if (touch.phase == TouchPhase::Began || touch.beganThisFrame) {
        lastPanPosition_ = touch.position;
        panFingerId_ = touch.fingerId;
    } else if (touch.phase == TouchPhase::Moved && touch.fingerId == panFingerId_) {
        PanCamera(touch.position);
    }
}

void CameraHandler::OnPinch(float oldDistance, float newDistance, glm::vec2 centre) {
    // Written as negated comparisons so that NaN is rejected along with zero and negative
    // distances.
    if (!(oldDistance > 0.0f) || !(newDistance > 0.0f)) return;
    // pan_ is shifted using the limited zoom, so pinching on at the deepest zoom does not slide
    // the view. Going from zoom 1 to 2 around a point 100 pixels right of centre adds 100 * (1 -
    // 0.5) = 50 to pan_.x.
    const float zoom = std::clamp(zoom_ * newDistance / oldDistance, 1.0f, std::max(maxZoom, 1.0f));
    // The home point under the centre stays under it.
    pan_ += (centre - ScreenOf(GetWorld()) * 0.5f) * (1.0f / zoom_ - 1.0f / zoom);
    zoom_ = zoom;
    ClampPan();
}

void CameraHandler::PanCamera(glm::vec2 newPanPosition) {
    // Dividing by the zoom converts screen pixels to home pixels: at zoom 2, a 10 pixel drag
    // shifts the view by 5, against the finger's direction.
    pan_ -= (newPanPosition - lastPanPosition_) / zoom_;
    lastPanPosition_ = newPanPosition;
    ClampPan();
}

void CameraHandler::ClampPan() {
    // On a screen 1000 pixels wide, zoom 2 leaves 500 * (1 - 0.5) = 250 pixels of pan to either
    // side, and zoom 1 leaves none.
    const glm::vec2 room = ScreenOf(GetWorld()) * 0.5f * (1.0f - 1.0f / zoom_);
    pan_ = glm::clamp(pan_, -room, room);
}

void CameraHandler::CameraAnimationFunction() {
    if (!ReducedMotion::IsOn()) celebrationStart_ = GetWorld().Time();
}

bool CameraHandler::Celebrating() const {
    return celebrationStart_ >= 0.0 && GetWorld().Time() - celebrationStart_ < celebrationSeconds;
}

void CameraHandler::Apply() {
    // The 13 floats are four scalars, three for home, two for pan and four for the rotation.
    // Padding between them would make memcmp compare meaningless bytes.
    static_assert(sizeof(Placement) == 13 * sizeof(float), "a placement compares as its bytes");
    float zoom = zoom_;
    if (Celebrating()) {
        const float t = static_cast<float>((GetWorld().Time() - celebrationStart_) / celebrationSeconds);
        // Half a sine wave: the extra factor is 1 at the start, celebrationZoom at the middle and
        // 1 again at the end.
        zoom *= 1.0f + (celebrationZoom - 1.0f) * std::sin(glm::pi<float>() * t);
    } else {
        celebrationStart_ = -1.0;
    }
    Transform& at = GetTransform();
    const Placement now{zoom,
                        home_->HomeFieldOfView(),
                        home_->FocusDistance(),
                        ScreenOf(GetWorld()).y,
                        home_->HomePosition(),
                        pan_,
                        at.Rotation()};
    if (!applied_ || std::memcmp(&now, &placement_, sizeof(Placement)) != 0) {
        const float homeHalfTan = std::tan(glm::radians(now.homeFieldOfView) * 0.5f);
        // Zoom divides the tangent of the half angle, not the angle: a home view of 34 degrees at
        // zoom 2 becomes about 17.4 degrees.
        fieldOfView_ = glm::degrees(2.0f * std::atan(homeHalfTan / zoom));
        // World units covered by one home pixel at the focus distance, which turns pan_ into a
        // camera offset.
        const float unitsPerPixel = 2.0f * now.focusDistance * homeHalfTan / now.screenHeight;
        position_ = now.home + (at.Right() * pan_.x + at.Up() * pan_.y) * unitsPerPixel;
        placement_ = now;
        applied_ = true;
    }
    // Written every frame, even when nothing was recalculated, so the handler's placement replaces
    // changes made elsewhere.
    camera_->fieldOfView = fieldOfView_;
    at.SetPosition(position_);
}

} // namespace buzz
