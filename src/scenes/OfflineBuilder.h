// The "welcome back" panel of the earnings made while the player was away: how long, how
// much, and three collects (plain, multiplied for cash, multiplied for an ad); its cross
// collects plainly, so closing it never throws the earnings away.
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

struct GamePlayManagers;
class SceneObject;

/// The panel goes on `canvas`; `blocker` is the top bar's dimming the collects hide.
void BuildOfflineReward(SceneObject& canvas, SceneObject& blocker, const OfferContent::Offline& offer,
                        const GamePlayManagers& managers);

/// Tells the rewarded-ad dispatcher of the panel's watch-ad collect, after the scene's
/// others are wired.
void WireOfflineWatchAd(const GamePlayManagers& managers);

} // namespace buzz
