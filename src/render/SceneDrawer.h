// Turns the active scene into a draw list: the world's shapes through the main camera,
// far to near, then playing effects and world text, then the interface on top. Knows
// platform types only; the graphics backend draws the list it fills.
#pragma once
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/InterfaceDrawer.h"

namespace buzz {

class World;

class SceneDrawer {
  public:
    explicit SceneDrawer(const GlyphAtlas& atlas) : atlas_(atlas) {}

    /// Replaces the list's contents with this frame of `world`.
    void Build(World& world, DrawList& list);

  private:
    const GlyphAtlas& atlas_;
    InterfaceDrawer interface_;
};

} // namespace buzz
