// Listens to the canvas's touch, mouse and wheel events and queues them in a
// BrowserInput. Touch events are consumed (no emulated mouse events follow a tap, and
// the page neither scrolls nor zooms under a finger).
#pragma once
#include "BrowserInput.h"

#include <string>

namespace buzz {

class CanvasEvents {
  public:
    /// `target`: the canvas's CSS selector. The listeners hold `input` until the page closes.
    static void Listen(const std::string& target, BrowserInput& input);
};

} // namespace buzz
