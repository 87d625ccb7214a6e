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
    /// The watch-ad buttons: the store's first offer, the super bee and the golden honey.
    SceneObject& speedAd;
    SceneObject& superBeeAd;
    SceneObject& honeyAd;
};

/// Lets the rewarded ads set the store's watch-ad buttons (after the scene's own are wired).
void WireSpeedBoosterAds(const SpeedBoosterStore& store, const GamePlayManagers& managers);

/// `main` holds the opener and the countdowns, `canvas` the store's window and its message.
SpeedBoosterStore BuildSpeedBoosterStore(SceneObject& canvas, SceneObject& main,
                                         const OfferContent::SpeedBooster& offers,
                                         const GamePlayManagers& managers);

} // namespace buzz
