// What stands around an apiary, drawn flat in the cartoon look: meadow bushes and fences,
// orchard trees, lavender rows, dunes and cacti, snowy pines and falling snow. Each is
// drawn into a frame (centre and the screen vectors of its half extents, standing on the
// frame's bottom edge), so the world's scenery and a mode card's little picture share it.
#pragma once
#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace buzz {

class Painter;

class SceneryArt {
  public:
    /// Draws a recognised name; false (nothing drawn) for any other.
    static bool Draw(std::string_view name, glm::vec2 centre, glm::vec2 halfX, glm::vec2 halfY, double time,
                     Painter& painter);
    static bool Knows(std::string_view name);
    /// Whether the drawing of `name` changes with the time alone (falling snow).
    static bool MovesWithTime(std::string_view name);
    static const std::vector<std::string_view>& Names();
};

} // namespace buzz
