// Text standing in the world (earning pop-ups above the jar and the like), placed and
// turned by its object's transform and drawn by the renderer at that spot.
#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextLabel.h"

#include <string>

namespace buzz {

class WorldTextLabel : public Component {
  public:
    std::string text;
    /// Default white.
    Color color = Colors::White;
    /// Glyph height in world units; default 1.
    float size = 1.0f;
    /// Placement about the object's position; default centred.
    TextAlign align = TextAlign::Center;
};

} // namespace buzz
