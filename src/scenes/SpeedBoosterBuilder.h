// The speed booster store (its offers from the offers file, each bought with cash, and its
// message) opened from a button in the right column, and the countdowns of the running
// boosters under it: the store booster's factor and minutes, the super
// bee's and the honey booster's seconds.
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct SpeedBoosterStore {
    SceneObject& panel;
    SceneObject& openButton;
};

/// `main` holds the opener and the countdowns, `canvas` the store's window and its message.
SpeedBoosterStore BuildSpeedBoosterStore(SceneObject& canvas, SceneObject& main,
                                         const OfferContent::SpeedBooster& offers,
                                         const GamePlayManagers& managers);

} // namespace buzz
