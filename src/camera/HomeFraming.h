// The camera's home view: the apiary's outline shown as large as it fits in the room the
// interface leaves, between the lowest edge of what sits at the top of the screen and the
// highest edge of what sits at the bottom, and centred there. It keeps the camera's
// direction and distance and sets its field of view and its place across the view, and
// frames again whenever the screen or that room changes.
#pragma once
#include "platform/Behaviour.h"
#include "platform/LayoutVersion.h"
#include "platform/Ref.h"
#include "platform/ScreenRect.h"

#include <glm/glm.hpp>
#include <vector>

namespace buzz {

class Camera;
class SceneObject;

class HomeFraming : public Behaviour {
  public:
    /// World points the home view shows, all of them: the corners of what the apiary draws.
    std::vector<glm::vec3> show;
    /// Share of the room left free on each side of the outline.
    float margin = 0.02f;
    /// Adds an interface piece at the top, or at the bottom, of the screen; a missing one
    /// (null, or gone later) is passed over.
    void AddAbove(SceneObject* piece);
    void AddBelow(SceneObject* piece);

    /// Frames now for the current screen and interface.
    void Frame();
    /// The room between the interface pieces, in screen pixels.
    ScreenRect Room() const;

    /// The home view of the latest framing: where the camera stands, its field of view
    /// (degrees) and the distance along its view to the apiary's centre. False before the first.
    bool Framed() const { return framings_ > 0; }
    glm::vec3 HomePosition() const { return homePosition_; }
    float HomeFieldOfView() const { return homeFieldOfView_; }
    float FocusDistance() const { return focusDistance_; }
    /// Counts the framings, so a controller on top sees when home moved.
    int Framings() const { return framings_; }
    /// The room the latest framing filled.
    ScreenRect FramedRoom() const { return framedRoom_; }

  protected:
    void OnStart() override;
    void OnLateFrame() override;

  private:
    Camera* OwnCamera() const;
    std::vector<Ref<SceneObject>> above_, below_;
    // The layout's stamp of the latest framing that held: the room stays while the stamp does.
    LayoutStamp roomStamp_;

    glm::vec3 eye_{0.0f};
    bool eyeKept_ = false;
    glm::ivec2 framedScreen_{0};
    ScreenRect framedRoom_;
    glm::vec3 homePosition_{0.0f};
    float homeFieldOfView_ = 0.0f;
    float focusDistance_ = 0.0f;
    int framings_ = 0;
};

} // namespace buzz
