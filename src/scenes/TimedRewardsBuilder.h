// The timed rewards of the game scene: the rewards from the offers file on a timer, and
// the listener that writes each claim to the log.
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

class World;

void BuildTimedRewards(World& world, const OfferContent::TimedRewards& offer);

} // namespace buzz
