// What the page (and its end-to-end tests) may ask the running game: its state as the
// sim prints it, and where a control lies. Exported to the page as buzz_inspect_state
// and buzz_inspect_control; answers arrive as JSON text through Module.buzzAnswer.
#pragma once
#include <string>
#include <string_view>

namespace buzz {

class WebInspector {
  public:
    /// The game's state; "null" before the game runs.
    static std::string State();
    /// {"path", "active", "interactable", "rect": [minX, minY, maxX, maxY]} in canvas
    /// pixels from the bottom-left, plus "screen": [width, height]; "null" when unknown.
    static std::string Control(std::string_view path);
};

} // namespace buzz
