// Turns the active scene into a draw list: the world's shapes through the main camera,
// far to near, then playing effects and world text, then the interface on top. Knows
// platform types only; the graphics backend draws the list it fills. Shapes under an
// animator move on that animator's clock, which stands while it says "Stay"; the backdrop
// and the scenery stand still with reduced motion on.
#pragma once
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/InterfaceDrawer.h"
#include "render/StillShapeCache.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace buzz {

class SceneObject;
class ShapeRenderer;
class World;

class SceneDrawer {
  public:
    explicit SceneDrawer(const GlyphAtlas& atlas) : atlas_(atlas) {}

    /// Replaces the list's contents with this frame of `world`.
    void Build(World& world, DrawList& list);
    /// The same without the interface: the world's shapes, effects and text. Changes
    /// nothing in the world (the interface's drawing takes the triggers it shows).
    void BuildWorld(World& world, DrawList& list);
    /// Whether shapes and controls that stand still are copied from the frame before
    /// instead of drawn again (the default); the list is the same either way.
    bool keepStillShapes = true;
    const StillShapeCache& StillShapes() const { return still_; }
    InterfaceDrawer& Interface() { return interface_; }
    /// The animator flags world shapes are read for.
    static const std::vector<std::string_view>& Flags();
    /// The world effects it draws.
    static const std::vector<std::string_view>& Effects();

  private:
    const GlyphAtlas& atlas_;
    struct Clock {
        uint64_t owner; // the animator's object
        double time;    // what the shapes move on
        double at;      // the world time it was last brought up to
    };
    double ClockOf(const SceneObject& object, double now);
    struct Entry {
        const ShapeRenderer* shape;
        int layer;
        float depth;
        size_t order; // found, so equal layers and depths keep it
    };

    InterfaceDrawer interface_;
    StillShapeCache still_;
    std::vector<Entry> shapes_; // this frame's, kept for the next
    std::vector<Clock> clocks_; // by owner, ascending
};

} // namespace buzz
