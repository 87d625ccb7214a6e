// A camera controller for an orthographic view, with tap, swipe and pinch recognition and
// an event for each: one press is tracked at a time (the mouse's left button or a single
// finger) while the view is zoomed in, its movement drags the view so the world follows
// exactly, and two fingers or the wheel zoom about their centre. Presses over interface
// controls are left alone unless ignoreUI is set; optional bounds keep the view inside a
// world rectangle. On a perspective camera a pinch changes the field of view instead.
// The game scene drives its camera with CameraHandler; this one serves other scenes.
#pragma once
#include "camera/CameraEvent.h"
#include "platform/Behaviour.h"

#include <glm/glm.hpp>

namespace buzz {

class Camera;

class CameraZoom : public Behaviour {
  public:
    CameraEvent<glm::vec2> onStartTouch, onEndTouch, onTap;
    /// With the press's movement since the last frame, screen pixels.
    CameraEvent<glm::vec2> onSwipe;
    /// With the old and the new distance between the fingers.
    CameraEvent<float, float> onPinch;

    /// Farthest a press may end from where it began and still be a tap, pixels. Default 40.
    float maxDistanceForTap = 40.0f;
    /// Longest a press may last and still be a tap, seconds. Default 0.4.
    float maxDurationForTap = 0.4f;
    /// Allow the mouse path (default true); zoom factor of one wheel step (default 2).
    bool useMouse = true;
    float mouseScrollSpeed = 2.0f;
    /// Moves and bounds the camera at all (default true).
    bool controlCamera = true;
    /// The controlled camera; the main camera is taken and kept when missing.
    Camera* cam = nullptr;
    /// Presses and taps over interface controls count like any other (default false).
    bool ignoreUI = false;
    /// Keeps the view inside the world rectangle below (default false; ±150).
    bool useBounds = false;
    float boundMinX = -150.0f, boundMaxX = 150.0f, boundMinY = -150.0f, boundMaxY = 150.0f;
    /// An orthographic size of this or more tracks no press (pinch and wheel still zoom).
    static constexpr float ZoomedInBelow = 29.0f;

    bool isTouching() const { return isTouching_; }
    glm::vec2 touchPosition() const { return touch0LastPosition_; }

    void OnSwipe(glm::vec2 deltaPosition);
    void OnClick(glm::vec2 position);
    void OnPinch(glm::vec2 center, float oldDistance, float newDistance);
    bool IsPointerOverUIObject() const;
    /// Holds the camera still until the tracked press ends.
    void CancelCamera() { cameraControlEnabled_ = false; }
    /// Keeps the view in bounds; runs after every update of the frame.
    void CameraInBounds();

  protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { CameraInBounds(); }

  private:
    Camera& Cam();
    bool ZoomedIn();
    void UpdateWithMouse();
    void UpdateWithTouch();
    void BeginPress(glm::vec2 position);
    void EndPress(glm::vec2 position, bool mayTap);
    bool IsTap(glm::vec2 position) const;

    glm::vec2 touch0StartPosition_{0.0f}, touch0LastPosition_{0.0f};
    double touch0StartTime_ = 0.0;
    bool cameraControlEnabled_ = true;
    bool canUseMouse_ = false;
    bool isTouching_ = false;
};

} // namespace buzz
