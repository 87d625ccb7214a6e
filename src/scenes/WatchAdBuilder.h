// Wires the game scene's watch-ad buttons, once every panel is built: each asks for its
// reward's ad, and the rewarded-ad dispatcher learns each one's own condition, so a
// button can be used exactly while its owner offers the ad and an ad is ready.
#pragma once

namespace buzz {

struct GamePlayManagers;

void WireWatchAdButtons(const GamePlayManagers& managers);

} // namespace buzz
