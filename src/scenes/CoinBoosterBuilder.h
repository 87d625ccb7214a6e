// The coin multiplier boosters on the game screen: the BOOST button under MODES opens the
// booster panel over a dimmed top bar, with x2 or x3 for an ad and the main-menu x2 for its
// minutes; each running booster's countdown shows beside the apiary, the x2 and x3 ones
// under the button and the main-menu one on the right.
#pragma once
#include "scenes/OfferContent.h"

#include <vector>

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct CoinBooster {
    SceneObject& openButton;
    SceneObject& panel;
    SceneObject& activateButton;
    SceneObject& menuButton;
};

/// The opener and the timers go in `main`, the panel on `canvas`; `blocker`
/// dims the top bar while the panel is open.
CoinBooster BuildCoinBooster(SceneObject& canvas, SceneObject& main, SceneObject& blocker,
                             const OfferContent::CoinBooster& offer, const GamePlayManagers& managers);

/// Tells the rewarded-ad dispatcher of the boosters' watch-ad buttons (the
/// activate button, the main-menu offer and the power-up buttons), after the
/// scene's others are wired.
void WireBoosterWatchAds(const GamePlayManagers& managers, const CoinBooster& booster,
                         const std::vector<SceneObject*>& powerUps);

} // namespace buzz
