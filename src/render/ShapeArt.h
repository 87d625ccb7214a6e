// The basic shape kinds drawn in the flat cartoon look: boxes and prisms as their
// visible faces, lit from above, spheres and capsules as rounded silhouettes with a
// highlight. Used for every shape without a recognised name.
#pragma once
#include "platform/Color.h"
#include "platform/ShapeRenderer.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace buzz {

class Painter;
class WorldProjector;

class ShapeArt {
  public:
    static void Draw(const ShapeRenderer& shape, const WorldProjector& projector, Painter& painter);
    /// The material properties these shapes read: the main colour only.
    static const std::vector<std::string_view>& Properties();
    /// An N-sided prism along local Y, half extents `half`, placed by `toWorld`.
    static void Prism(int sides, const glm::vec3& half, const glm::mat4& toWorld, const Color& color,
                      const WorldProjector& projector, Painter& painter);
    /// Colour of a face with this world normal under the scene's key light.
    static Color Lit(const Color& color, const glm::vec3& normal);
};

} // namespace buzz
