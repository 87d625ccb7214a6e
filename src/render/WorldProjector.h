// Maps world points to screen pixels through the main camera's view and projection
// matrices (the same ones every screen conversion uses), and tells which way a surface
// faces the eye. Without a camera, world units are screen pixels.
#pragma once
#include <glm/glm.hpp>

namespace buzz {

class Camera;

struct ScreenPoint {
    glm::vec2 position{0.0f}; ///< pixels, origin bottom-left
    float depth = 0.0f;       ///< distance in front of the eye; not positive when behind it
};

class WorldProjector {
  public:
    WorldProjector(const Camera* camera, glm::vec2 screenSize);

    ScreenPoint Project(const glm::vec3& world) const;
    /// Pixels one world unit spans at a world point, across the view.
    float PixelsPerUnit(const glm::vec3& world) const;
    /// Whether a surface at `point` with outward `normal` turns towards the eye.
    bool Faces(const glm::vec3& point, const glm::vec3& normal) const;
    bool InFront(const glm::vec3& world) const { return Project(world).depth > nearDepth_; }
    glm::vec3 EyeUp() const { return eyeUp_; }
    glm::vec2 Screen() const { return screen_; }
    /// The same camera matrices, eye and screen: every point projects the same.
    bool operator==(const WorldProjector&) const = default;

  private:
    glm::mat4 viewProjection_{1.0f};
    glm::mat4 view_{1.0f};
    glm::vec2 screen_{1.0f};
    glm::vec3 eye_{0.0f}, eyeForward_{0.0f, 0.0f, 1.0f}, eyeUp_{0.0f, 1.0f, 0.0f};
    float nearDepth_ = 0.0f;
    bool orthographic_ = true;
    bool hasCamera_ = false;
};

} // namespace buzz
