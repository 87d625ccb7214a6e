// One power-up button of the draw: the button and the least bees it needs to
// show.
#pragma once
#include "platform/Ref.h"

namespace buzz {

class SceneObject;

struct PowerUpButtonPropert {
    /// The button; it carries a PowerUpButtonFillBarScript.
    Ref<SceneObject> ButtonObj;
    /// The least stored bees for which the button may show.
    int BeeCountValue = 0;
};

} // namespace buzz
