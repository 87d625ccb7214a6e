// The coin pop-ups over the whole interface: a pool of coin images that fly to the money
// counter, set out by the level-up reward and the extra bee's coins.
#pragma once
#include "scenes/GameContent.h"

namespace buzz {

struct GamePlayManagers;
class CoinPopUps;
class SceneObject;

/// Last of the interface, so the coins fly over every panel.
CoinPopUps& BuildCoinPopUps(SceneObject& canvas, const GameContent::CoinPopUps& content,
                            const GamePlayManagers& managers);

} // namespace buzz
