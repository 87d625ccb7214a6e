// One offer of the store speed booster: a factor on the bees' common speed for some minutes.
#pragma once
#include "platform/Ref.h"

#include <string>

namespace buzz {

class SceneObject;
class TextLabel;

struct SpeedIncreaseClass {
    /// Factor applied to the bees' common speed.
    int IncreaseSpeed = 2;
    /// Duration in minutes.
    int ShowIncreaseSpeedTimer = 5;
    /// Shows the duration as the minutes followed by " MIN".
    Ref<TextLabel> ShowTimeText;
    /// The offer's row.
    Ref<SceneObject> IncreaseSpeedButton;
    /// Price in store cash, a money string.
    std::string BuyPrice = "10";
};

} // namespace buzz
