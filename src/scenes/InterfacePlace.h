// Placement records for the interface builders, read as data at the call:
// Box{.anchor = ..., .offset = ..., .size = ...} for a fixed-size control at an anchor,
// Stretch{.min = ..., .max = ..., .insetMin = ..., .insetMax = ...} for one that spans its parent.
#pragma once
#include "platform/UiKit.h"

#include <glm/glm.hpp>

namespace buzz {

/// A fixed-size control; design units.
struct Box {
    /// Point of the parent the control hangs from (0..1 each way); default the centre.
    glm::vec2 anchor{0.5f};
    /// Offset of the control's centre from the anchor; default none.
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f};

    operator UiPlace() const { return UiPlace::At(anchor, offset, size); }
};

/// A control spanning the parent between two anchors, inset at each corner (positive inwards).
struct Stretch {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
    /// Insets at the lower-left and the upper-right corner; design units.
    glm::vec2 insetMin{0.0f};
    glm::vec2 insetMax{0.0f};

    operator UiPlace() const { return UiPlace::Fill(min, max, insetMin, insetMax); }
};

} // namespace buzz
