// A line or block of interface text inside its control's rectangle. The renderer draws
// it; labels take no taps unless told to, so text on a button never blocks the button.
#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

#include <optional>
#include <string>

namespace buzz {

enum class TextAlign { Left, Center, Right };

class TextLabel : public Component {
  public:
    std::string text;
    /// Default white.
    Color color = Colors::White;
    /// Glyph height in design units; default 36.
    float fontSize = 36.0f;
    /// Horizontal placement in the rectangle; default centred (vertically always centred).
    TextAlign align = TextAlign::Center;
    /// Whether the label takes taps and blocks controls below it; default false.
    bool raycastTarget = false;
    /// What the renderer draws in place of `text` while set: a counter rolling towards
    /// the value its text already holds. Unset by default.
    std::optional<std::string> drawnText;

    /// The text the renderer draws.
    const std::string& DrawnText() const { return drawnText ? *drawnText : text; }
};

} // namespace buzz
