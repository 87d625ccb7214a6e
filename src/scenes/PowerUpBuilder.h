// The power-up buttons: offers of a coin booster for an ad that pop up under
// the goal from time to time, each with a bar that fills while it shows.
#pragma once
#include "scenes/OfferContent.h"

#include <vector>

namespace buzz {

struct GamePlayManagers;
class SceneObject;

/// One button per entry of `offers`, hidden, in rows of two; the managers' draw
/// takes them.
std::vector<SceneObject*> BuildPowerUps(SceneObject& main, const OfferContent::PowerUps& offers,
                                        const GamePlayManagers& managers);

} // namespace buzz
