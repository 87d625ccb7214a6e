// Easing curves for tweens: how a tween's progress (0..1 of its time) maps to the
// fraction of the way from its start value to its end value.
#pragma once

namespace buzz {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// The eased fraction at progress `t` (clamped to 0..1); 0 at 0 and 1 at 1 for every curve.
float EaseValue(Ease ease, float t);

} // namespace buzz
