// The parts of a moving art that stand still (a backdrop's sky and ground under its
// drifting clouds), kept while the shape's place, look and the view stay as they were.
// The shape's cache entry forgets them whenever any of those changes.
#pragma once
#include "platform/ScreenRect.h"
#include "render/DrawList.h"

#include <cstddef>
#include <vector>

namespace buzz {

class Painter;

class StillParts {
  public:
    /// Paints part `part` as kept and returns true, or returns false when it must be drawn
    /// (then Keep it).
    bool Replay(std::size_t part, Painter& painter) const;
    /// Notes what the painter drew for the part from `firstVertex` on.
    void Keep(std::size_t part, const Painter& painter, std::size_t firstVertex);
    void Forget();

  private:
    struct Part {
        bool kept = false;
        std::vector<Vertex> vertices;
        ScreenRect bounds;
    };
    std::vector<Part> parts_;
};

} // namespace buzz
