// The game camera under the player's hand: one finger drags the apiary along, two fingers
// pinch and the mouse wheel turns to zoom. Every move is taken from the home view that
// HomeFraming on the same object sets: zooming out stops at home, and the view never
// shows more than home does, so at home it cannot pan. A press that landed on the
// interface moves nothing. It also plays the goal celebration's camera move.
#pragma once
#include "platform/Behaviour.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace buzz {

class Camera;
class HomeFraming;

class CameraHandler : public Behaviour {
  public:
    /// The scene's handler; set at creation, cleared at removal.
    static CameraHandler* Instance;

    /// Deepest zoom: home's view height over the narrowest view's. Default 5.8, about
    /// what a view narrowed from 34 to 6 degrees gives.
    float maxZoom = 5.8f;
    /// Zoom factor of one wheel step. Default 2.
    float mouseScrollSpeed = 2.0f;
    /// The celebration move: its length in seconds (default 3) and the zoom it swells to
    /// and back from (default 1.35 times the zoom it starts at).
    float celebrationSeconds = 3.0f;
    float celebrationZoom = 1.35f;

    /// 1 at home, up to maxZoom.
    float Zoom() const { return zoom_; }
    /// The view's centre from home's centre, in pixels of the home view.
    glm::vec2 Pan() const { return pan_; }

    /// Zoom by the ratio of two finger distances (wider apart zooms in), keeping the
    /// apiary's point under `centre` (screen pixels) where it is.
    void OnPinch(float oldDistance, float newDistance, glm::vec2 centre);
    /// The drag of a finger from the last pan position to `newPanPosition` (screen pixels):
    /// the apiary follows the finger.
    void PanCamera(glm::vec2 newPanPosition);
    /// Plays the celebration move (the goal of a mode is met), unless the player asked for
    /// reduced motion.
    void CameraAnimationFunction();
    bool Celebrating() const;

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnStart() override;
    void OnFrame() override;

  private:
    void HandleWheel();
    void HandleTouch();
    /// Keeps the view inside home's.
    void ClampPan();
    /// Puts the camera where home, the zoom, the pan and the celebration say.
    void Apply();

    // What the camera's placement is worked out from, compared to the bit.
    struct Placement {
        float zoom = 0.0f;
        float homeFieldOfView = 0.0f;
        float focusDistance = 0.0f;
        float screenHeight = 0.0f;
        glm::vec3 home{0.0f};
        glm::vec2 pan{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Camera* camera_ = nullptr;
    HomeFraming* home_ = nullptr;
    float zoom_ = 1.0f;
    glm::vec2 pan_{0.0f};
    glm::vec2 lastPanPosition_{0.0f};
    int panFingerId_ = -1;
    double celebrationStart_ = -1.0;
    // The latest placement and what it gave; worked out again only when it changes.
    bool applied_ = false;
    Placement placement_;
    float fieldOfView_ = 0.0f;
    glm::vec3 position_{0.0f};
};

} // namespace buzz
