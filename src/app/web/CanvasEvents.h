// Listens to the canvas's touch, mouse and wheel events and queues them in a
// BrowserInput. Touch events are consumed (no emulated mouse events follow a tap, and
// the page neither scrolls nor zooms under a finger); the mouse is read from pointer
// events of the mouse alone, so a touch never arrives twice.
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
