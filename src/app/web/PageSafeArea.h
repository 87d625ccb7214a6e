// How far a phone's notch, rounded corners and home bar reach into the game's canvas, as
// the page's CSS reports them (env(safe-area-inset-*), measured on a hidden element of
// the page) less the part of the screen the canvas leaves out.
#pragma once
#include "platform/EdgeInsets.h"

#include <string>

namespace buzz {

namespace PageSafeArea {
/// The insets of the canvas `selector` in CSS pixels; none where the page has no probe.
EdgeInsets OfCanvas(const std::string& selector);
} // namespace PageSafeArea

} // namespace buzz
