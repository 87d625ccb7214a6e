// The level-up: the collect button that shows on the top bar once a level is complete, and
// the panel it opens (the reward, collect, collect twice for an ad, collect several times
// for cash, close).
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

struct GamePlayManagers;
class SceneObject;
struct TopBar;

struct LevelUp {
    SceneObject& panel;
    SceneObject& closeButton;
    /// On the top bar; hidden until a level is complete.
    SceneObject& collectButton;
};

/// `offer` sets the cash price and the multiplier of the cash-paid collection.
LevelUp BuildLevelUp(SceneObject& canvas, const TopBar& topBar, const OfferContent::LevelUp& offer,
                     const GamePlayManagers& managers);

} // namespace buzz
