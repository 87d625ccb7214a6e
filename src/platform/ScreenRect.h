// An axis-aligned rectangle in screen pixels (origin bottom-left), as the interface
// lays out its controls and the hit test reads them.
#pragma once
#include <glm/glm.hpp>

namespace buzz {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// Edges count as inside, so a tap on a shared border goes to the top-most control.
    bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const ScreenRect&) const = default;
};

} // namespace buzz
