// The game's own look for shapes the scenes name (ShapeRenderer::shapeName): bees with
// beating wings, hexagonal hives filling with honey, potted plants, flowers, queens,
// eggs, honey drops, jars, the conveyor and its rollers, the backdrop, and the
// surroundings' scenery (SceneryArt). Names() lists the
// names and PropertiesOf() the material properties each art reads: the very table drawing
// dispatches on, so an art cannot read a property it does not declare.
#pragma once
#include <string_view>
#include <vector>

namespace buzz {

class Painter;
class ShapeRenderer;
class StillParts;
class WorldProjector;

class CartoonArt {
  public:
    /// Draws a recognised name; false (nothing drawn) for any other.
    /// `parts`, when given, holds what a moving art's still parts drew before, valid for
    /// this shape's place and look and this view.
    static bool Draw(const ShapeRenderer& shape, const WorldProjector& projector, Painter& painter,
                     double time, StillParts* parts = nullptr);
    static bool Knows(std::string_view name);
    /// Whether the name is of the surroundings, drawn in front of the backdrop and behind the apiary.
    static bool IsScenery(std::string_view name);
    /// Whether the drawing of `name` changes with the time alone (beating wings, a running
    /// belt, drifting clouds); every other art is the same at any time.
    static bool MovesWithTime(std::string_view name);
    static const std::vector<std::string_view>& Names();
    /// The material properties the art of `name` reads; empty for a name it does not know.
    static const std::vector<std::string_view>& PropertiesOf(std::string_view name);
};

} // namespace buzz
