// What makes the interface invite a tap: a shine sweeping across a button that can be
// pressed, the press animation, and rays turning slowly behind a prize. Builders add them
// to the controls a player is meant to notice.
#pragma once
#include "scenes/InterfacePlace.h"

namespace buzz {

class Button;
class RotateObjectScript;
class SceneObject;
class ScaleAnimationScript;
class UIAnimation;

/// A shine across `button` (child "Shine") every few seconds while it can be pressed,
/// and the press animation; the button gets an animator if it has none.
UIAnimation& AddShine(Button& button);
ScaleAnimationScript& AddPressAnimation(Button& button);

/// Degrees a second the rays behind a prize turn; default 20.
inline constexpr float SunburstSpin = 20.0f;

/// Pale rays at `place` turning steadily; they take no taps.
RotateObjectScript& Sunburst(SceneObject& parent, const UiPlace& place,
                             float degreesPerSecond = SunburstSpin);

} // namespace buzz
